#pragma once

#include "config/mastery/CfgMastery.h"
#include "core/events/EventMessage.h"
#include "platform/EventBus.h"

namespace Ostrand::Game
{

// Events of leaders, pets, skills, relics, mastery, decorations, research and the collection book.

// The leader in use changed.
struct UsingLeaderChangeEvent : EventMessage<UsingLeaderChangeEvent>
{
    int LeaderId = 0;
};

// A leader rose a level.
struct LeaderUpgradeEvent : EventMessage<LeaderUpgradeEvent>
{
    int LeaderId = 0;
    int NewLevel = 0;
};

// The number of pet slots changed.
struct PetSiteCountUpdateEvent : EventMessage<PetSiteCountUpdateEvent>
{
};

// The pet in a slot changed.
struct UsingPetChangeEvent : EventMessage<UsingPetChangeEvent>
{
    int Index = 0;
    int PetId = 0;
};

// A pet rose in level.
struct PetUpgrade : EventMessage<PetUpgrade>
{
    int PetId = 0;
    int NewLevel = 0;
};

// The first copy of a pet arrived.
struct PetUnlocked : EventMessage<PetUnlocked>
{
    int PetId = 0;
};

// The pet info window asks to put a pet in a slot.
struct UIPetInfoEquipEvent : EventMessage<UIPetInfoEquipEvent>
{
    int PetId = 0;
};

// The number of skill slots changed.
struct SkillSiteCountUpdateEvent : EventMessage<SkillSiteCountUpdateEvent>
{
};

// The skill in a slot changed.
struct UsingSkillChangeEvent : EventMessage<UsingSkillChangeEvent>
{
    int Index = 0;
    int SkillId = 0;
};

// A skill rose a level.
struct SkillUpgradeEvent : EventMessage<SkillUpgradeEvent>
{
    int SkillId = 0;
    int CurrentLevel = 0;
};

// The first copy of a skill arrived.
struct SkillUnlockEvent : EventMessage<SkillUnlockEvent>
{
    int SkillId = 0;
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
struct ResetSkillCdEvent : EventMessage<ResetSkillCdEvent>
{
    int Index = 0;
};

// A relic was obtained.
struct RelicUnlockedEvent : EventMessage<RelicUnlockedEvent>
{
    int Id = 0;
};

// A relic rose a level.
struct RelicEnhancedEvent : EventMessage<RelicEnhancedEvent>
{
    int Id = 0;
    int Level = 0;
};

// The relic in a slot changed.
struct ChangeUsingRelicEvent : EventMessage<ChangeUsingRelicEvent>
{
    int Index = 0;
    int Id = 0;
    int Level = 0;
};

// The relic window shows another relic.
struct RelicListSwitchEvent : EventMessage<RelicListSwitchEvent>
{
    int Id = 0;
};

// A mastery node was selected.
struct UIMasterySelectEvent : EventMessage<UIMasterySelectEvent>
{
    const ::Cfg::Mastery::CfgMastery* CfgMastery = nullptr;
};

// A mastery node rose a level.
struct MasteryUpgradeEvent : EventMessage<MasteryUpgradeEvent>
{
    int Id = 0;
    int NewLevel = 0;
};

// The head, head frame or title in use changed (its new id).
struct UsingHeadChangeEvent : EventMessage<UsingHeadChangeEvent>
{
    int Id = 0;
};

// The head frame in use changed.
struct UsingHeadBoxChangeEvent : EventMessage<UsingHeadBoxChangeEvent>
{
    int Id = 0;
};

// The title in use changed.
struct UsingPlayerTitleChangeEvent : EventMessage<UsingPlayerTitleChangeEvent>
{
    int Id = 0;
};

// A collection-book entry rose a level.
struct PictorialBookUpgradeEvent : EventMessage<PictorialBookUpgradeEvent>
{
};

// A research started.
struct ReSearchStartEvent : EventMessage<ReSearchStartEvent>
{
};

// A research level was reached.
struct ReSearchUpgradeEvent : EventMessage<ReSearchUpgradeEvent>
{
};

// A research was sped up.
struct ReSearchSpeedEvent : EventMessage<ReSearchSpeedEvent>
{
};

}  // namespace Ostrand::Game
