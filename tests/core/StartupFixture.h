#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../platform/CapturedLog.h"
#include "../support/Patience.h"
#include "DataFixture.h"
#include "core/startup/Milestones.h"
#include "core/startup/StartupSettings.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/OffThreadWork.h"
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
    // Steps until `done` holds; false when `maxFrames` went by first. A frame with a request to a
    // real peer in flight lasts until the request ends, at most its own length in real time, as the
    // headless runner paces its frames, and is not counted: a peer slowed by a loaded machine has
    // real time to answer, up to the patient bound.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000)
    {
        const auto deadline = DeadlineIn(PatientSeconds);
        const Platform::OffThreadWork& offThread = m_Engine.Operations().OffThread();
        for (int frames = 0; frames < maxFrames && std::chrono::steady_clock::now() < deadline;)
        {
            if (done())
            {
                return true;
            }
            const std::uint64_t ended = offThread.Ended();
            Step();
            if (offThread.Pending() > 0)
            {
                offThread.WaitForEnd(ended, Frame);
            }
            else
            {
                ++frames;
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
