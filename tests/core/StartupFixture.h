#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "../platform/CapturedLog.h"
#include "DataFixture.h"
#include "core/startup/Milestones.h"
#include "core/startup/StartupSettings.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/audio/AudioMixer.h"
#include "platform/tween/TweenEngine.h"

namespace Ostrand::Game::Testing
{

// An engine on a fake clock with a scene as the game runs it, the process settings reset, the log
// captured, and start-up settings over the build's package and resources in a directory of its own.
class StartupFixture : public ::testing::Test
{
protected:
    static constexpr double Frame = 1.0 / 60.0;

    StartupFixture() : m_Dir(FreshDir(TestName()))
    {
        Platform::Application::Reset();
        Milestones::Reset();
        m_Settings.PackageRoot = std::filesystem::path(OSTRAND_BINARY_DIR) / "content";
        m_Settings.ResourcesRoot = std::filesystem::path(OSTRAND_BINARY_DIR) / "resources";
        m_Settings.DataDir = m_Dir / "data";
    }
    ~StartupFixture() override { Platform::Application::Reset(); }

    void Step()
    {
        m_Clock.Advance(Frame);
        m_Engine.Tick(Frame);
    }
    // Steps until `done` holds; frames with requests in flight also pass in real time, so replies of
    // real peers arrive. False when `maxFrames` went by first.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (done())
            {
                return true;
            }
            Step();
            if (m_Engine.Operations().Count() > 0)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return done();
    }

    // The analytics events written by the desktop SDK under the data directory, as {event, params}.
    std::vector<nlohmann::ordered_json> Analytics() const
    {
        std::vector<nlohmann::ordered_json> events;
        std::ifstream in(m_Settings.DataDir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
        {
            if (auto json = Platform::Json::Parse(line))
            {
                events.push_back(std::move(*json));
            }
        }
        return events;
    }

    Platform::Testing::CapturedLog m_Log;
    std::filesystem::path m_Dir;
    Boot::StartupSettings m_Settings;
    Platform::FakeClock m_Clock;
    Platform::Engine m_Engine{m_Clock, 7};
    Platform::Scene m_Scene{"Main"};
    Platform::SceneLoop m_Loop{m_Engine, m_Scene};
    Platform::TweenEngine m_Tweens;
    Platform::AudioMixer m_Mixer;
};

}  // namespace Ostrand::Game::Testing
