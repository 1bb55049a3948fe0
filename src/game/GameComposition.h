#pragma once

namespace Ostrand::Game
{

// Makes the whole game known to the start-up, which sits below it: the entry GameStarter runs once
// the hot update is done (the shell's windows and layout kinds registered, then GameMgr run).
// Call before the engine boots.
void InstallGame();

// The layout kinds, every window class of the table, the shell's window host for the rules, and
// the current stack's layout path rule and layout source (the asset package).
void RegisterShellWindows();

}  // namespace Ostrand::Game
