#pragma once

#include <cstdint>
#include <tuple>

#include "config/enums/EquipmentType.h"
#include "config/enums/StatsType.h"
#include "platform/EventBus.h"
#include "platform/Vector.h"

namespace Ostrand::Game
{

// Events of the merge board and equipment. The merge-board window sends the requests, the progression
// rules carry them out and answer with the update events.

// The merge board switched to another equipment type.
struct CombineCurEquipmentChangeEvent
{
    ::Cfg::EquipmentType CurType{};

    static void SendEventMessage(::Cfg::EquipmentType curType)
    {
        CombineCurEquipmentChangeEvent message;
        message.CurType = curType;
        Platform::EventBus::Current().Send(message);
    }
};

// Asks for a piece from the chest.
struct CombineBuyEquipmentEvent
{
    ::Cfg::EquipmentType Type{};
    bool CheckNewLevel = false;

    static void SendEventMessage(::Cfg::EquipmentType type, bool checkNewLevel)
    {
        CombineBuyEquipmentEvent message;
        message.Type = type;
        message.CheckNewLevel = checkNewLevel;
        Platform::EventBus::Current().Send(message);
    }
};

// Asks to check for a new highest piece.
struct CombineCheckNewLevelEquipmentEvent
{
    ::Cfg::EquipmentType Type{};

    static void SendEventMessage(::Cfg::EquipmentType type)
    {
        CombineCheckNewLevelEquipmentEvent message;
        message.Type = type;
        Platform::EventBus::Current().Send(message);
    }
};

// Asks to sell a board piece.
struct CombineSellEquipmentEvent
{
    ::Cfg::EquipmentType Type{};
    int GridIndex = 0;
    Platform::Vector2 FlyStartPos;

    static void SendEventMessage(::Cfg::EquipmentType type, int gridIndex, Platform::Vector2 flyStartPos)
    {
        CombineSellEquipmentEvent message;
        message.Type = type;
        message.GridIndex = gridIndex;
        message.FlyStartPos = flyStartPos;
        Platform::EventBus::Current().Send(message);
    }
};

// A board piece was dragged onto the equipped slot.
struct CombineDrop2EquipmentEvent
{
    ::Cfg::EquipmentType Type{};
    int GridIndex = 0;

    static void SendEventMessage(::Cfg::EquipmentType type, int index)
    {
        CombineDrop2EquipmentEvent message;
        message.Type = type;
        message.GridIndex = index;
        Platform::EventBus::Current().Send(message);
    }
};

// A board piece was dragged onto another cell.
struct CombineDropEvent
{
    ::Cfg::EquipmentType Type{};
    int DragginIndex = 0;
    int TargetIndex = 0;
    bool ChecKNewLevel = false;

    static void SendEventMessage(::Cfg::EquipmentType type, int dragginIndex, int targetIndex,
                                 bool checKNewLevel)
    {
        CombineDropEvent message;
        message.Type = type;
        message.DragginIndex = dragginIndex;
        message.TargetIndex = targetIndex;
        message.ChecKNewLevel = checKNewLevel;
        Platform::EventBus::Current().Send(message);
    }
};

// The equipped piece of a type changed.
struct CombineEquipmentUpdateEvent
{
    ::Cfg::EquipmentType Type{};
    int Level = 0;
    int Index = 0;

    static void SendEventMessage(::Cfg::EquipmentType type, int level, int index)
    {
        CombineEquipmentUpdateEvent message;
        message.Type = type;
        message.Level = level;
        message.Index = index;
        Platform::EventBus::Current().Send(message);
    }
};

// The highest piece on the board changed.
struct CombineGridMaxEquipmentUpdateEvent
{
    ::Cfg::EquipmentType Type{};
    int Level = 0;

    static void SendEventMessage(::Cfg::EquipmentType type, int level)
    {
        CombineGridMaxEquipmentUpdateEvent message;
        message.Type = type;
        message.Level = level;
        Platform::EventBus::Current().Send(message);
    }
};

// Two pieces were merged.
struct CombineSuccussEvent
{
    ::Cfg::EquipmentType Type{};

    static void SendEventMessage(::Cfg::EquipmentType type)
    {
        CombineSuccussEvent message;
        message.Type = type;
        Platform::EventBus::Current().Send(message);
    }
};

// Asks to open a locked cell.
struct CombineUnlockGridEvent
{
    ::Cfg::EquipmentType Type{};
    int Index = 0;

    static void SendEventMessage(::Cfg::EquipmentType type, int index)
    {
        CombineUnlockGridEvent message;
        message.Type = type;
        message.Index = index;
        Platform::EventBus::Current().Send(message);
    }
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
struct CombineChestExpUpdateEvent
{
    ::Cfg::EquipmentType Type{};
    int Level = 0;
    int Exp = 0;
    bool IsUpgraded = false;

    static void SendEventMessage(::Cfg::EquipmentType type, int level, int exp, bool isUpgraded)
    {
        CombineChestExpUpdateEvent message;
        message.Type = type;
        message.Level = level;
        message.Exp = exp;
        message.IsUpgraded = isUpgraded;
        Platform::EventBus::Current().Send(message);
    }
};

// Asks to equip a board piece.
struct TryAutoUsingEquipment
{
    ::Cfg::EquipmentType Type{};
    int Index = 0;

    static void SendEventMessage(::Cfg::EquipmentType type, int index)
    {
        TryAutoUsingEquipment message;
        message.Type = type;
        message.Index = index;
        Platform::EventBus::Current().Send(message);
    }
};

// A stat enhancement rose.
struct EquipmentEnhanceStatsLevelUpdateEvent
{
    ::Cfg::StatsType Type{};
    int Level = 0;
    bool IsMax = false;

    static void SendEventMessage(::Cfg::StatsType type, int level, bool isMax)
    {
        EquipmentEnhanceStatsLevelUpdateEvent message;
        message.Type = type;
        message.Level = level;
        message.IsMax = isMax;
        Platform::EventBus::Current().Send(message);
    }
};

// Another stat was selected for enhancement.
struct EquipmentEnhanceSelectEvent
{
    ::Cfg::StatsType Type{};

    static void SendEventMessage(::Cfg::StatsType type)
    {
        EquipmentEnhanceSelectEvent message;
        message.Type = type;
        Platform::EventBus::Current().Send(message);
    }
};

// A weapon or armor was upgraded.
struct EquipUpgradeEvent
{
    static void SendEventMessage()
    {
        EquipUpgradeEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// The weapon (IsWeapon) or armor in use changed.
struct UsingEquipChangeEvent
{
    bool IsWeapon = false;
    int Id = -1;

    static void SendEventMessage(bool isWeapon, int id)
    {
        UsingEquipChangeEvent message;
        message.IsWeapon = isWeapon;
        message.Id = id;
        Platform::EventBus::Current().Send(message);
    }
};

}  // namespace Ostrand::Game
