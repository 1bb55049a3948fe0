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

    StartupFixture() : dir(FreshDir(TestName()))
    {
        Platform::Application::Reset();
        Milestones::Reset();
        settings.PackageRoot = std::filesystem::path(OSTRAND_BINARY_DIR) / "content";
        settings.ResourcesRoot = std::filesystem::path(OSTRAND_BINARY_DIR) / "resources";
        settings.DataDir = dir / "data";
    }
    ~StartupFixture() override { Platform::Application::Reset(); }

    void Step()
    {
        clock.Advance(Frame);
        engine.Tick(Frame);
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
            if (engine.Operations().Count() > 0)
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
        std::ifstream in(settings.DataDir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
        {
            if (auto json = Platform::Json::Parse(line))
            {
                events.push_back(std::move(*json));
            }
        }
        return events;
    }

    Platform::Testing::CapturedLog log;
    std::filesystem::path dir;
    Boot::StartupSettings settings;
    Platform::FakeClock clock;
    Platform::Engine engine{clock, 7};
    Platform::Scene scene{"Main"};
    Platform::SceneLoop loop{engine, scene};
    Platform::TweenEngine tweens;
    Platform::AudioMixer mixer;
};

}  // namespace Ostrand::Game::Testing
