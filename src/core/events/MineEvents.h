#pragma once

#include "config/enums/PropsType.h"
#include "core/events/EventMessage.h"

namespace Ostrand::Game
{

// Events of the mine.

// The mining screen's exit was pressed, after the board was saved.
struct UnloadMineSceneInvoke : EventMessage<UnloadMineSceneInvoke>
{
};

// A tool or the auto-dig cleared a cell (also one that was already empty).
struct MineTileEvent : EventMessage<MineTileEvent>
{
};

// A bomb, a drill or a pickaxe was spent by the player.
struct MineBoomEvent : EventMessage<MineBoomEvent>
{
};
struct MineDrillEvent : EventMessage<MineDrillEvent>
{
};
struct MinePickaxeEvent : EventMessage<MinePickaxeEvent>
{
};

// Rows were taken from the queue into the board.
struct MineDepthAddEvent : EventMessage<MineDepthAddEvent>
{
    int Row = 0;
};

// A mine daily-task reward was received.
struct MineTaskRecEvent : EventMessage<MineTaskRecEvent>
{
};

// A crystal cell was dug.
struct MineGetCrystalEvent : EventMessage<MineGetCrystalEvent>
{
};

// The mine daily tasks changed.
struct AssignmentMineDailyChange : EventMessage<AssignmentMineDailyChange>
{
};

// The auto-dig picker starts a run of Line rows paid with the tool of PropsType.
struct MineVipEvent : EventMessage<MineVipEvent>
{
    int Line = 0;
    ::Cfg::PropsType PropsType{};
};

}  // namespace Ostrand::Game
