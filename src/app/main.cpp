// The headless game runner: builds the first scene, boots the game and ticks it for a number of frames
// or seconds of game time, then prints a summary and where the run's real time went.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "HeadlessPlayer.h"
#include "RunSummary.h"
#include "WallTime.h"
#include "core/startup/FirstScene.h"
#include "game/GameComposition.h"
#include "core/startup/Milestones.h"
#include "core/startup/StartupSettings.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/ConsoleText.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/OffThreadWork.h"
#include "platform/PresentationClock.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/audio/AudioMixer.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/EventSystem.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shell/WindowTable.h"

namespace
{

using namespace Ostrand;
using namespace Ostrand::Platform;

constexpr double FramesPerSecond = 60.0;
constexpr double FrameSeconds = 1.0 / FramesPerSecond;
// How long the headless player looks at a dialog before pressing its button, in game time.
constexpr double AnswerDelaySeconds = 1.0;
// A person's pause before any other move and after every tap, in game time: longer than a window's
// closing animation, so a window on its way out is not taken for a new one.
constexpr double MovePauseSeconds = 0.8;
// Taps another object takes (a mask, the waiting overlay) before the player gives way.
constexpr int TapTries = 4;
constexpr int UsageExitCode = 64;

struct RunLength
{
    std::optional<long long> Frames;
    std::optional<double> Seconds;

    long long FrameCount() const
    {
        if (Seconds)
        {
            return static_cast<long long>(*Seconds * FramesPerSecond + 0.5);
        }
        return Frames.value_or(600);
    }
};

void Say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    // The log's colour and style tags show as such on a terminal and are stripped from a file or pipe.
    Log::SetSink(ConsoleSink(stderr, isatty(fileno(stderr)) != 0));
    Boot::StartupSettings settings;
    settings.PackageRoot = OSTRAND_DEFAULT_PACKAGE_ROOT;
    settings.ResourcesRoot = OSTRAND_DEFAULT_RESOURCES_ROOT;

    CLI::App app{
        "Ostrand: the headless game client. Boots the game from its asset package, logs in to the game "
        "server and runs it without a screen, then prints one summary line."};
    std::string settingsFile;
    std::string cdn, dataDir, server, packageRoot, resourcesRoot;
    int playMode = 0;
    std::uint64_t seed = 0;
    RunLength length;
    bool realtime = false;
    double clockShift = 0;
    bool devMode = false;
    app.add_option(
           "--settings", settingsFile,
           "JSON settings file; keys: IsDevMode, CDN, PackageName, VersionFileName, PlayMode, DataDir, "
           "PackageRoot, ResourcesRoot, GameServer, OpenIdService, RegionService, Seed. Flags given as well win over the file")
        ->check(CLI::ExistingFile);
    auto* cdnOption = app.add_option("--cdn", cdn, "Root address of the content server (GlobalSetting.CDN)");
    auto* modeOption =
        app.add_option("--play-mode", playMode,
                       "Asset package play mode: 0 editor simulation, 1 offline (default), 2 host, "
                       "3 web; 2 and 3 update from the content server")
            ->check(CLI::Range(0, 3));
    auto* devOption =
        app.add_flag("--dev-mode", devMode, "Developer build: the developer state instead of the login");
    auto* dataOption =
        app.add_option("--data-dir", dataDir,
                       "Directory of the device store, downloaded package files and analytics log "
                       "(default ./ostrand-data); the same directory continues the same account");
    auto* seedOption =
        app.add_option("--seed", seed, "Seed of the game's random source (default: from the clock)");
    auto* framesOption = app.add_option("--frames", length.Frames, "Frames to run (default 600)")
                             ->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", length.Seconds, "Seconds of game time to run, at 60 frames a second")
        ->check(CLI::NonNegativeNumber)
        ->excludes(framesOption);
    app.add_flag("--realtime", realtime,
                 "Pace the frames at 60 a second of real time instead of running them at once");
    app.add_option("--clock-shift", clockShift,
                   "Seconds the device clock runs ahead of the system clock (negative: behind), as a user "
                   "who sets the date; at most a century either way")
        ->check(CLI::Range(-100.0 * 366 * 86400, 100.0 * 366 * 86400));
    auto* serverOption = app.add_option(
        "--server", server, "Address of the game server (default: the common settings' official address)");
    std::string openIdService;
    auto* openIdOption = app.add_option("--open-id-service", openIdService,
                                        "Endpoint of the open-id web service (scheme, host and port)");
    std::string regionService;
    auto* regionOption = app.add_option("--region-service", regionService,
                                        "Address of the IP-region web service asked once for a new player");
    auto* packageOption =
        app.add_option("--package-root", packageRoot, "Directory holding the shipped package folder");
    auto* resourcesOption = app.add_option("--resources", resourcesRoot,
                                           "Directory of the built-in resources (version text, windows)");
    std::vector<std::string> movesOff;
    auto* movesOffOption =
        app.add_option("--moves-off", movesOff,
                       "Windows whose moves the headless player leaves alone, comma-separated short class "
                       "names (UITips, PatchWindow for the update's message boxes, AnyPopup for closing "
                       "popups no other move plays in), or all")
            ->delimiter(',')
            ->check(CLI::Validator(
                [](std::string& name)
                {
                    return App::HeadlessPlayer::IsMoveWindowName(name) ? std::string()
                                                                        : "no window named " + name;
                },
                "WINDOW", "window name"));
    std::string openPage;
    app.add_option("--open-page", openPage,
                   "A page (short class name) opened with the user data [true] once the main page is up, as "
                   "the screen that leads to it would; for runs of pages whose way in is not there yet")
        ->check(CLI::Validator(
            [](std::string& name)
            {
                for (const UI::WindowRow& row : UI::WindowRows)
                {
                    if (row.Name == name)
                    {
                        return std::string();
                    }
                }
                return "no window named " + name;
            },
            "WINDOW", "window name"));
    // A flag given twice takes its last value, so a wrapper's defaults can be overridden.
    for (CLI::Option* option : app.get_options())
    {
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    // The windows of every --moves-off add up.
    movesOffOption->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    CLI11_PARSE(app, argc, argv);

    std::string error;
    if (!settingsFile.empty() && !settings.LoadFile(settingsFile, &error))
    {
        std::fprintf(stderr, "ostrand: %s\n", error.c_str());
        return UsageExitCode;
    }
    if (*cdnOption)
    {
        settings.CDN = cdn;
    }
    if (*modeOption)
    {
        settings.PlayMode = playMode;
    }
    if (*devOption)
    {
        settings.IsDevMode = devMode;
    }
    if (*dataOption)
    {
        settings.DataDir = dataDir;
    }
    if (*seedOption)
    {
        settings.Seed = seed;
    }
    if (*serverOption)
    {
        settings.GameServer = server;
    }
    if (*openIdOption)
    {
        settings.OpenIdService = openIdService;
    }
    if (*regionOption)
    {
        settings.RegionService = regionService;
    }
    if (*packageOption)
    {
        settings.PackageRoot = packageRoot;
    }
    if (*resourcesOption)
    {
        settings.ResourcesRoot = resourcesRoot;
    }
    if (!settings.Validate(&error))
    {
        std::fprintf(stderr, "ostrand: %s\n", error.c_str());
        return UsageExitCode;
    }

    SystemClock clock(clockShift);
    // Without a seed the run follows the clock, as the engine's own random source does at start-up.
    const std::uint64_t randomSeed =
        settings.Seed.value_or(static_cast<std::uint64_t>(clock.UtcNow() * 1000.0));
    Application::Reset();
    Game::Milestones::Reset();
    Game::InstallGame();
    int exitCode = 0;
    App::WallTime wall;
    // Marks at the engine's phases split each frame's time: each mark adds the time since the one
    // before to its part. A mark added before another hook of its phase runs before it. Five clock
    // reads a frame cost a twentieth of a fast run, so only every 31st frame (a stride prime to the
    // game's once-a-second work) is split, and the parts are scaled to all the frames: a frame then
    // reads the clock about once.
    constexpr long long PhaseSampleStride = 31;
    bool sampling = false;
    double sampledFrames = 0;  // the real time of the frames split
    double mark = 0;
    double rest = 0;  // counted as the frames' rest
    auto split = [&clock, &mark, &sampling](double& part)
    {
        if (!sampling)
        {
            return;
        }
        const double at = clock.Realtime();
        part += at - mark;
        mark = at;
    };
    {
        Engine engine(clock, randomSeed);
        Scene scene("Main");
        engine.AddFrameHook(FramePhase::Singletons, [&] { split(wall.Logic); });
        engine.AddFrameHook(FramePhase::Posted, [&] { split(rest); });
        // The player's pointer goes through it: the raycasters of the canvases find what a tap hits.
        EventSystem events;
        SceneLoop loop(engine, scene, &events);
        engine.AddFrameHook(FramePhase::Singletons, [&] { split(wall.Views); });
        engine.AddFrameHook(FramePhase::Posted, [&] { split(wall.Layout); });
        engine.AddFrameHook(FramePhase::Timers, [&] { split(rest); });
        PresentationClock::Ensure();  // tweens, skeletons and audio are stepped here
        engine.AddFrameHook(FramePhase::Timers, [&] { split(wall.Views); });
        TweenEngine tweens;
        AudioMixer mixer;
        App::HeadlessPlayer player(events, {AnswerDelaySeconds, MovePauseSeconds, TapTries}, Say);
        player.TurnOff(movesOff);
        GameObject& boot = Boot::MakeFirstScene(settings);

        const long long frames = length.FrameCount();
        auto sleep = [](double seconds)
        { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
        // Game time runs ahead of real time. A frame that handed work off the thread (an exchange
        // with the server, a save's write) lasts until that work ends, so its result is taken at the
        // next frame whatever the machine's load, and two runs of one seed play alike. A failed
        // exchange's retry question before the player holds game time to real time, so a server
        // that refuses at once is not asked again at frame speed and has real time to come up;
        // other dialogs are read and answered in game time.
        Platform::OffThreadWork& offThread = engine.Operations().OffThread();
        // Saves are written off the frame as well, so the upload a save allows starts at the next
        // frame.
        Platform::OffThreadWork& storeWrites = engine.Operations().StoreWrites();
        // Results are released between frames only: a reply or a write that ended while its frame
        // still ran would otherwise be taken in that frame on a fast machine and in the next on a
        // slow one.
        offThread.HoldResults(!realtime);
        storeWrites.HoldResults(!realtime);
        const double start = clock.Realtime();
        double last = start;
        // One clock read a frame: each frame starts when the one before ended.
        double now = start;
        // Transfers end by their own time-outs well before this; it only keeps a stuck one from
        // holding the run.
        constexpr int OffThreadWaitSeconds = 300;
        bool reportedStuck = false;
        auto waitIdle = [&](const Platform::OffThreadWork& work, double& part)
        {
            const double before = clock.Realtime();
            if (!work.WaitForIdle(OffThreadWaitSeconds) && !reportedStuck)
            {
                reportedStuck = true;
                Say("work off the main thread did not end within " + std::to_string(OffThreadWaitSeconds) +
                    " s; the run goes on");
            }
            now = clock.Realtime();
            part += now - before;
        };
        for (long long frame = 0; frame < frames && !Application::IsQuitRequested(); ++frame)
        {
            const double frameStart = now;
            mark = frameStart;
            sampling = frame % PhaseSampleStride == 0;
            if (realtime)
            {
                engine.Tick(frameStart - last, frameStart);
                last = frameStart;
            }
            else
            {
                engine.Tick(FrameSeconds, frameStart);
            }
            player.Look(engine.GetTime().UnscaledTime());
            if (!openPage.empty() && UI::UniWindowHelper::CheckTopWindowName(UI::UniWindowHelper::MainTabName))
            {
                UI::UniWindowHelper::OpenWindowAsync("Ostrand.UI." + openPage, Platform::UserData{true});
                openPage.clear();
            }
            now = clock.Realtime();
            wall.Frames += now - frameStart;
            if (sampling)
            {
                sampledFrames += now - frameStart;
            }
            if (!realtime)
            {
                if (storeWrites.Pending() > 0)
                {
                    waitIdle(storeWrites, wall.Saves);
                }
                if (offThread.Pending() > 0)
                {
                    waitIdle(offThread, wall.Server);
                }
                storeWrites.Release();
                offThread.Release();
            }
            const double left = FrameSeconds - (now - frameStart);
            if (left <= 0)
            {
                continue;
            }
            if (realtime)
            {
                sleep(left);
                now = clock.Realtime();
            }
            else if (player.HoldsRealTime())
            {
                sleep(left);
                const double before = now;
                now = clock.Realtime();
                wall.Dialogs += now - before;
            }
        }
        offThread.HoldResults(false);
        storeWrites.HoldResults(false);
        wall.Total = clock.Realtime() - start;
        if (sampledFrames > 0)
        {
            const double scale = wall.Frames / sampledFrames;
            wall.Logic *= scale;
            wall.Views *= scale;
            wall.Layout *= scale;
        }
        wall.Exchanges = offThread.Ended();
        wall.Writes = storeWrites.Ended();

        Say(App::RunSummary(engine, player.Played()));
        Say(App::WallSummary(wall, engine));
        Say(App::PhaseSummary(wall));
        exitCode = Application::IsQuitRequested() ? Application::ExitCode() : 0;
        GameObject::DestroyImmediate(&boot);
    }
    return exitCode;
}
