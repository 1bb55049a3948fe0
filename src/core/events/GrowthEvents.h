#pragma once

#include "config/mastery/CfgMastery.h"
#include "platform/EventBus.h"

namespace Ostrand::Game
{

// Events of leaders, pets, skills, relics, mastery, decorations, research and the collection book.

// The leader in use changed.
struct UsingLeaderChangeEvent
{
    int LeaderId = 0;

    static void SendEventMessage(int leaderId)
    {
        UsingLeaderChangeEvent message;
        message.LeaderId = leaderId;
        Platform::EventBus::Current().Send(message);
    }
};

// A leader rose a level.
struct LeaderUpgradeEvent
{
    int LeaderId = 0;
    int NewLevel = 0;

    static void SendEventMessage(int leaderId, int newLevel)
    {
        LeaderUpgradeEvent message;
        message.LeaderId = leaderId;
        message.NewLevel = newLevel;
        Platform::EventBus::Current().Send(message);
    }
};

// The number of pet slots changed.
struct PetSiteCountUpdateEvent
{
    static void SendEventMessage()
    {
        PetSiteCountUpdateEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// The pet in a slot changed.
struct UsingPetChangeEvent
{
    int Index = 0;
    int PetId = 0;

    static void SendEventMessage(int index, int petId)
    {
        UsingPetChangeEvent message;
        message.Index = index;
        message.PetId = petId;
        Platform::EventBus::Current().Send(message);
    }
};

// A pet rose in level.
struct PetUpgrade
{
    int PetId = 0;
    int NewLevel = 0;

    static void SendEventMessage(int petId, int newLevel)
    {
        PetUpgrade message;
        message.PetId = petId;
        message.NewLevel = newLevel;
        Platform::EventBus::Current().Send(message);
    }
};

// The first copy of a pet arrived.
struct PetUnlocked
{
    int PetId = 0;

    static void SendEventMessage(int petId)
    {
        PetUnlocked message;
        message.PetId = petId;
        Platform::EventBus::Current().Send(message);
    }
};

// The pet info window asks to put a pet in a slot.
struct UIPetInfoEquipEvent
{
    int PetId = 0;

    static void SendEventMessage(int petId)
    {
        UIPetInfoEquipEvent message;
        message.PetId = petId;
        Platform::EventBus::Current().Send(message);
    }
};

// The number of skill slots changed.
struct SkillSiteCountUpdateEvent
{
    static void SendEventMessage()
    {
        SkillSiteCountUpdateEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// The skill in a slot changed.
struct UsingSkillChangeEvent
{
    int Index = 0;
    int SkillId = 0;

    static void SendEventMessage(int index, int skillId)
    {
        UsingSkillChangeEvent message;
        message.Index = index;
        message.SkillId = skillId;
        Platform::EventBus::Current().Send(message);
    }
};

// A skill rose a level.
struct SkillUpgradeEvent
{
    int SkillId = 0;
    int CurrentLevel = 0;

    static void SendEventMessage(int skillId, int currentLevel)
    {
        SkillUpgradeEvent message;
        message.SkillId = skillId;
        message.CurrentLevel = currentLevel;
        Platform::EventBus::Current().Send(message);
    }
};

// The first copy of a skill arrived.
struct SkillUnlockEvent
{
    int SkillId = 0;

    static void SendEventMessage(int skillId)
    {
        SkillUnlockEvent message;
        message.SkillId = skillId;
        Platform::EventBus::Current().Send(message);
    }
};

// The skill info window asks to put a skill in a slot.
struct UISkillInfoEquipEvent
{
    int Index = 0;
    int SkillId = 0;

    static void SendEventMessage(int skillId, int index)
    {
        UISkillInfoEquipEvent message;
        message.Index = index;
        message.SkillId = skillId;
        Platform::EventBus::Current().Send(message);
    }
};

// Ends the cooldown of a skill slot.
struct ResetSkillCdEvent
{
    int Index = 0;

    static void SendEventMessage(int index)
    {
        ResetSkillCdEvent message;
        message.Index = index;
        Platform::EventBus::Current().Send(message);
    }
};

// A relic was obtained.
struct RelicUnlockedEvent
{
    int Id = 0;

    static void SendEventMessage(int id)
    {
        RelicUnlockedEvent message;
        message.Id = id;
        Platform::EventBus::Current().Send(message);
    }
};

// A relic rose a level.
struct RelicEnhancedEvent
{
    int Id = 0;
    int Level = 0;

    static void SendEventMessage(int id, int level)
    {
        RelicEnhancedEvent message;
        message.Id = id;
        message.Level = level;
        Platform::EventBus::Current().Send(message);
    }
};

// The relic in a slot changed.
struct ChangeUsingRelicEvent
{
    int Index = 0;
    int Id = 0;
    int Level = 0;

    static void SendEventMessage(int index, int id, int level)
    {
        ChangeUsingRelicEvent message;
        message.Index = index;
        message.Id = id;
        message.Level = level;
        Platform::EventBus::Current().Send(message);
    }
};

// The relic window shows another relic.
struct RelicListSwitchEvent
{
    int Id = 0;

    static void SendEventMessage(int id)
    {
        RelicListSwitchEvent message;
        message.Id = id;
        Platform::EventBus::Current().Send(message);
    }
};

// A mastery node was selected.
struct UIMasterySelectEvent
{
    const ::Cfg::Mastery::CfgMastery* CfgMastery = nullptr;

    static void SendEventMessage(const ::Cfg::Mastery::CfgMastery* cfgMastery)
    {
        UIMasterySelectEvent message;
        message.CfgMastery = cfgMastery;
        Platform::EventBus::Current().Send(message);
    }
};

// A mastery node rose a level.
struct MasteryUpgradeEvent
{
    int Id = 0;
    int NewLevel = 0;

    static void SendEventMessage(int id, int newLevel)
    {
        MasteryUpgradeEvent message;
        message.Id = id;
        message.NewLevel = newLevel;
        Platform::EventBus::Current().Send(message);
    }
};

// The head, head frame or title in use changed (its new id).
struct UsingHeadChangeEvent
{
    int Id = 0;

    static void SendEventMessage(int id)
    {
        UsingHeadChangeEvent message;
        message.Id = id;
        Platform::EventBus::Current().Send(message);
    }
};

// The head frame in use changed.
struct UsingHeadBoxChangeEvent
{
    int Id = 0;

    static void SendEventMessage(int id)
    {
        UsingHeadBoxChangeEvent message;
        message.Id = id;
        Platform::EventBus::Current().Send(message);
    }
};

// The title in use changed.
struct UsingPlayerTitleChangeEvent
{
    int Id = 0;

    static void SendEventMessage(int id)
    {
        UsingPlayerTitleChangeEvent message;
        message.Id = id;
        Platform::EventBus::Current().Send(message);
    }
};

// A collection-book entry rose a level.
struct PictorialBookUpgradeEvent
{
    static void SendEventMessage()
    {
        PictorialBookUpgradeEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// A research started.
struct ReSearchStartEvent
{
    static void SendEventMessage()
    {
        ReSearchStartEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// A research level was reached.
struct ReSearchUpgradeEvent
{
    static void SendEventMessage()
    {
        ReSearchUpgradeEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// A research was sped up.
struct ReSearchSpeedEvent
{
    static void SendEventMessage()
    {
        ReSearchSpeedEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

}  // namespace Ostrand::Game
