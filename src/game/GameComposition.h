#pragma once

namespace Ostrand::Game
{

// Makes the whole game known to the start-up, which sits below it: the entry GameStarter runs once
// the hot update is done (the shell's windows and layout kinds registered, then GameMgr run).
// Call before the engine boots.
void InstallGame();

// The windows and layout kinds of the UI shell that the core services open by name.
void RegisterShellWindows();

}  // namespace Ostrand::Game
