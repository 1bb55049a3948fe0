#pragma once

#include <cstdint>
#include <tuple>

#include "config/enums/EquipmentType.h"
#include "config/enums/StatsType.h"
#include "core/events/EventMessage.h"
#include "platform/EventBus.h"
#include "platform/Vector.h"

namespace Ostrand::Game
{

// Events of the merge board and equipment. The merge-board window sends the requests, the progression
// rules carry them out and answer with the update events.

// The merge board switched to another equipment type.
struct CombineCurEquipmentChangeEvent : EventMessage<CombineCurEquipmentChangeEvent>
{
    ::Cfg::EquipmentType CurType{};
};

// Asks for a piece from the chest.
struct CombineBuyEquipmentEvent : EventMessage<CombineBuyEquipmentEvent>
{
    ::Cfg::EquipmentType Type{};
    bool CheckNewLevel = false;
};

// Asks to check for a new highest piece.
struct CombineCheckNewLevelEquipmentEvent : EventMessage<CombineCheckNewLevelEquipmentEvent>
{
    ::Cfg::EquipmentType Type{};
};

// Asks to sell a board piece.
struct CombineSellEquipmentEvent : EventMessage<CombineSellEquipmentEvent>
{
    ::Cfg::EquipmentType Type{};
    int GridIndex = 0;
    Platform::Vector2 FlyStartPos;
};

// A board piece was dragged onto the equipped slot.
struct CombineDrop2EquipmentEvent : EventMessage<CombineDrop2EquipmentEvent>
{
    ::Cfg::EquipmentType Type{};
    int GridIndex = 0;
};

// A board piece was dragged onto another cell.
struct CombineDropEvent : EventMessage<CombineDropEvent>
{
    ::Cfg::EquipmentType Type{};
    int DragginIndex = 0;
    int TargetIndex = 0;
    bool ChecKNewLevel = false;
};

// The equipped piece of a type changed.
struct CombineEquipmentUpdateEvent : EventMessage<CombineEquipmentUpdateEvent>
{
    ::Cfg::EquipmentType Type{};
    int Level = 0;
    int Index = 0;
};

// The highest piece on the board changed.
struct CombineGridMaxEquipmentUpdateEvent : EventMessage<CombineGridMaxEquipmentUpdateEvent>
{
    ::Cfg::EquipmentType Type{};
    int Level = 0;
};

// Two pieces were merged.
struct CombineSuccussEvent : EventMessage<CombineSuccussEvent>
{
    ::Cfg::EquipmentType Type{};
};

// Asks to open a locked cell.
struct CombineUnlockGridEvent : EventMessage<CombineUnlockGridEvent>
{
    ::Cfg::EquipmentType Type{};
    int Index = 0;
};

// Board cells changed. A grid is (cell index, piece level, kind of change); a Grid2 with index -1 means no
// second cell.
struct CombineGridUpdateEvent
{
    enum class UpdateType : std::int32_t
    {
        Refresh = 0,
        Buy = 1,
        Combine = 2,
    };
    using Grid = std::tuple<int, int, UpdateType>;

    ::Cfg::EquipmentType Type{};
    Grid Grid1{};
    Grid Grid2{};

    static void SendEventMessage(::Cfg::EquipmentType type, Grid grid1)
    {
        SendEventMessage(type, grid1, Grid(-1, 0, UpdateType::Refresh));
    }
    static void SendEventMessage(::Cfg::EquipmentType type, Grid grid1, Grid grid2)
    {
        CombineGridUpdateEvent message;
        message.Type = type;
        message.Grid1 = grid1;
        message.Grid2 = grid2;
        Platform::EventBus::Current().Send(message);
    }
};

// The chest of a type gained experience.
struct CombineChestExpUpdateEvent : EventMessage<CombineChestExpUpdateEvent>
{
    ::Cfg::EquipmentType Type{};
    int Level = 0;
    int Exp = 0;
    bool IsUpgraded = false;
};

// Asks to equip a board piece.
struct TryAutoUsingEquipment : EventMessage<TryAutoUsingEquipment>
{
    ::Cfg::EquipmentType Type{};
    int Index = 0;
};

// A stat enhancement rose.
struct EquipmentEnhanceStatsLevelUpdateEvent : EventMessage<EquipmentEnhanceStatsLevelUpdateEvent>
{
    ::Cfg::StatsType Type{};
    int Level = 0;
    bool IsMax = false;
};

// Another stat was selected for enhancement.
struct EquipmentEnhanceSelectEvent : EventMessage<EquipmentEnhanceSelectEvent>
{
    ::Cfg::StatsType Type{};
};

// A weapon or armor was upgraded.
struct EquipUpgradeEvent : EventMessage<EquipUpgradeEvent>
{
};

// The weapon (IsWeapon) or armor in use changed.
struct UsingEquipChangeEvent : EventMessage<UsingEquipChangeEvent>
{
    bool IsWeapon = false;
    int Id = -1;
};

}  // namespace Ostrand::Game
