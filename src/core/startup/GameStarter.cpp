/*
 * Keeps one process-wide game entry, which Start runs; SetGameEntry must come before that first
 * frame.
 */
#include "core/startup/GameStarter.h"

#include <utility>

#include "platform/Log.h"

namespace Ostrand::Game
{

namespace
{

GameStarter::GameEntry& Entry()
{
    static GameStarter::GameEntry entry;
    return entry;
}

}  // namespace

void GameStarter::SetGameEntry(GameEntry entry)
{
    Entry() = std::move(entry);
}

bool GameStarter::HasGameEntry()
{
    return static_cast<bool>(Entry());
}

void GameStarter::Start()
{
    // Calling an empty std::function would throw, so a missing entry is logged instead.
    if (!Entry())
    {
        Platform::Log::Error("GameStarter: no game is installed to start");
        return;
    }
    Entry()(PatchWindow);
}

}  // namespace Ostrand::Game
