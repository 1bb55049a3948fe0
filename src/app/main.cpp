// The headless game runner: boots the engine, ticks frames and prints a summary.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>

#include "platform/Clock.h"
#include "platform/Engine.h"

int main(int argc, char** argv)
{
    using namespace Ostrand::Platform;

    CLI::App app{"Ostrand: the headless game client"};
    int frames = 600;
    bool realtime = false;
    app.add_option("--frames", frames, "Number of frames to run")->check(CLI::NonNegativeNumber);
    app.add_flag("--realtime", realtime, "Pace the frames at 60 per second instead of running them at once");
    CLI11_PARSE(app, argc, argv);

    constexpr double FramesPerSecond = 60.0;
    SystemClock clock;
    // The seed follows the clock, as the engine's own random source does at start-up.
    Engine engine(clock, static_cast<std::uint64_t>(clock.UtcNow() * 1000.0));
    if (realtime)
    {
        engine.RunPaced(frames, FramesPerSecond,
                        [](double seconds)
                        { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); });
    }
    else
    {
        engine.RunFrames(frames, 1.0 / FramesPerSecond);
    }

    std::printf("summary: state=None uid=0 frames=%lld time=%.2f\n",
                static_cast<long long>(engine.GetTime().FrameCount()), engine.GetTime().UnscaledTime());
    return 0;
}
