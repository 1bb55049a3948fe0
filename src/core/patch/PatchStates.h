#pragma once

#include <memory>
#include <string>

#include "platform/Routine.h"
#include "platform/StateMachine.h"

namespace Ostrand::Platform
{
class AssetPackage;
}

// The states of the hot update, in the order they are added. Each keeps its machine; only entering
// does something. A state's routine ends with the state node.
class PatchStateNode : public Ostrand::Platform::IStateNode
{
public:
    ~PatchStateNode() override;
    void OnCreate(Ostrand::Platform::StateMachine& machine) override { m_Machine = &machine; }

protected:
    Ostrand::Platform::StateMachine& Machine() const { return *m_Machine; }
    // Runs a routine on the engine's routine host; a previous one of this state is stopped first.
    void StartRoutine(Ostrand::Platform::Routine routine);
    // The blackboard text under `key`, empty when there is none.
    std::string Text(const char* key) const;
    // The package named on the blackboard, made when it does not exist.
    Ostrand::Platform::AssetPackage& Package() const;

private:
    Ostrand::Platform::StateMachine* m_Machine = nullptr;
    Ostrand::Platform::RoutineHandle m_Routine;
};

// Sets the content server's root for this platform and opens the hot-update window.
class FsmPatchPrepare final : public PatchStateNode
{
public:
    void OnEnter() override;
    // The content folder of the platform the application runs on ("/CDN/PC" on a desktop).
    static std::string PlatformFolder();
};

// In host and web mode: is the application itself still current?
class FsmCheckAppVersion final : public PatchStateNode
{
public:
    void OnEnter() override;
    // Whether `latest` is newer than `current`, comparing the first three dot-separated numbers in
    // order. Nullopt when either does not start with three numbers.
    static std::optional<bool> IsNewer(const std::string& current, const std::string& latest);

private:
    Ostrand::Platform::Routine CheckVersion(std::string url, std::string appVersion);
};

// Initialises the package for the play mode.
class FsmInitialize final : public PatchStateNode
{
public:
    void OnEnter() override;

private:
    Ostrand::Platform::Routine InitPackage();
};

// Asks the content server for the newest package version.
class FsmUpdateVersion final : public PatchStateNode
{
public:
    void OnEnter() override;

private:
    Ostrand::Platform::Routine UpdateVersion();
};

// Fetches and keeps the manifest of that version.
class FsmUpdateManifest final : public PatchStateNode
{
public:
    void OnEnter() override;

private:
    Ostrand::Platform::Routine UpdateManifest();
};

// Finds the files to download. Found files end the update with the window's quit box.
class FsmCreateDownloader final : public PatchStateNode
{
public:
    void OnEnter() override;

private:
    Ostrand::Platform::Routine CreateDownloader();
};

class FsmDownloadFiles final : public PatchStateNode
{
public:
    void OnEnter() override;

private:
    Ostrand::Platform::Routine BeginDownload();
};

class FsmDownloadOver final : public PatchStateNode
{
public:
    void OnEnter() override;
};

class FsmClearCache final : public PatchStateNode
{
public:
    void OnEnter() override;

private:
    Ostrand::Platform::Routine ClearCache();
};

// Makes the package the default one, loads the tables and starts the game.
class FsmPatchDone final : public PatchStateNode
{
public:
    // Exit code of a run whose tables could not be loaded.
    static constexpr int TablesFailedExitCode = 4;

    void OnEnter() override;
};
