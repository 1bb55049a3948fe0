#pragma once

#include <string>

namespace Ostrand::Platform
{

// Where the application runs; the content server keeps one folder per platform.
enum class RuntimePlatform
{
    Android,
    IPhonePlayer,
    WebGLPlayer,
    LinuxPlayer,
};

// Process-wide application settings and the quit request. A headless run reads the request after
// each frame and ends with its exit code; nothing here stops the process by itself.
class Application
{
public:
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);

    // Frames per second the runner aims at when it paces frames.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool RunInBackground();
    static void SetRunInBackground(bool value);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);

    // Asks the application to end after the current frame. The first request's code is kept.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    static int ExitCode();
    // The application's version text as the build names it (shown by the settings); empty until
    // the start-up sets it.
    static const std::string& Version();
    static void SetVersion(std::string version);

    // Forgets the settings and any quit request (a new run in the same process, tests).
    static void Reset();
};

}  // namespace Ostrand::Platform
