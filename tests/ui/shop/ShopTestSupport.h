/*
 * Runs shop draws on scripted numbers and makes their side effects readable. SetUp lays the random
 * source, a log hook and a sound listener over the base window fixture; from then on messages and
 * sounds collect in the vectors. A test pushes numbers into m_Random, sets its amounts, runs the
 * draw and reads the results back. The hook and the listener capture the fixture, so TearDown
 * takes them away before the base is torn down.
 */
#pragma once
// What the summon and wheel tests share: the window fixture with the game's random source scripted,
// prop amounts set outright (the bar's gem count with them), and the props rows by kind.
#include "../WindowFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "config/global/CfgProps.h"
#include "core/events/UIControlEvents.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace Ostrand::UI::Testing
{

class ShopDrawTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Platform::Random::Install(&m_Random);
        m_LogHook = Platform::Log::AddHook(
            [this](std::string_view text, std::string_view, Platform::LogType type)
            {
                if (type != Platform::LogType::Log)
                {
                    m_Logs.emplace_back(text);
                }
                else
                {
                    m_Infos.emplace_back(text);
                }
            });
        m_Listeners.Add<Game::SounndPlayEvent>([this](Game::SounndPlayEvent& m) { m_Sounds.push_back(m.SoundType); });
    }
    void TearDown() override
    {
        m_Listeners.RemoveAll();
        Platform::Log::RemoveHook(m_LogHook);
        Platform::Random::Install(nullptr);
        WindowTest::TearDown();
    }

    static const Cfg::Global::CfgProps& Props(Cfg::PropsType type)
    {
        for (const Cfg::Global::CfgProps* row : Cfg::Global::TbProps::Instance()->DataList())
        {
            if (row->Type == type)
            {
                return *row;
            }
        }
        // A missing kind throws, which fails the test with a clear message, as there is no row to
        // return a reference to.
        throw std::runtime_error("no props of kind " + Cfg::EnumToString(type));
    }
    Platform::BigInteger Held(Cfg::PropsType type) const { return m_Data->GetPropsNum(type, 0); }
    // Sets the amount held and the bar's count of gems with it.
    void Hold(Cfg::PropsType type, int amount)
    {
        // HandlePropsDelta takes a change, not a total: with 1 held and 2 asked for, the delta is
        // 1. Equal amounts send nothing.
        const Platform::BigInteger delta = Platform::BigInteger(amount) - Held(type);
        if (delta != Platform::BigInteger(0))
        {
            m_Data->HandlePropsDelta(type, delta, 0, false, Game::PropsDeltaType::None);
        }
        if (type == Cfg::PropsType::Gem)
        {
            // The bar keeps its own count, so it is set even when the delta was zero.
            m_Data->UIGemNum = amount;
        }
    }
    static bool Shown(const Platform::Component* part) { return part->GetGameObject().ActiveInHierarchy(); }
    // Counts warnings and errors that begin with the given text; information lines are kept apart
    // and do not count.
    int Logged(const std::string& start) const
    {
        int n = 0;
        for (const std::string& line : m_Logs)
            n += line.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    }

    Platform::ScriptedRandom m_Random{77};
    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Logs;   // warnings and errors
    std::vector<std::string> m_Infos;  // information
    std::vector<Cfg::SoundType> m_Sounds;
    int m_LogHook = 0;
};

}  // namespace Ostrand::UI::Testing
