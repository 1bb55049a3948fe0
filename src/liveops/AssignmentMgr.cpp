/*
 * Does two separate jobs. The handlers translate an event into an action, a second key and an
 * amount, with 0 as the second key where the action has no subtype, and Add passes the three on to
 * the record. No unlock is tested on the way. The static text functions use no member state, so
 * they work without an instance; they turn enum values into language ids, either by a switch or by
 * an offset from a base id.
 */
#include "liveops/AssignmentMgr.h"

#include "core/events/BattleEvents.h"
#include "core/events/CombineEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/MineEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/StatsEvents.h"
#include "core/l10n/L10nHelper.h"

namespace Ostrand::Game
{

using Cfg::TaskActionType;

namespace
{

std::string Text(int id)
{
    return L10nHelper::GetLanguage(id);
}

}  // namespace

void AssignmentMgr::OnCreate(const std::any&)
{
    // The event's Type travels along as the second key, so the record can tell one stat from
    // another.
    eventGroup.Add<BaseStatsLevelUpdateEvent>([this](BaseStatsLevelUpdateEvent& e)
                                              { Add(TaskActionType::AttributePoint, static_cast<int>(e.Type), 1); });
    eventGroup.Add<CombineSuccussEvent>([this](CombineSuccussEvent&)
                                        { Add(TaskActionType::CombineEquipment, 0, 1); });
    eventGroup.Add<CombineEquipmentUpdateEvent>([this](CombineEquipmentUpdateEvent& e)
                                                { Add(TaskActionType::EquipmentLevel, static_cast<int>(e.Type), 1); });
    eventGroup.Add<EquipmentEnhanceStatsLevelUpdateEvent>(
        [this](EquipmentEnhanceStatsLevelUpdateEvent& e)
        { Add(TaskActionType::EquipmentEnhance, static_cast<int>(e.Type), 1); });
    eventGroup.Add<Battle::StagePassedEvent>(
        [this](Battle::StagePassedEvent& e)
        {
            // A pass makes exactly one call: a main stage goes under Adverture with key 0, any
            // other under Dungeon with its stage type as the key.
            if (e.StageType == Cfg::StageType::Main)
            {
                Add(TaskActionType::Adverture, 0, 1);
            }
            else
            {
                Add(TaskActionType::Dungeon, static_cast<int>(e.StageType), 1);
            }
        });
    eventGroup.Add<Battle::StageEnemyDead>(
        [this](Battle::StageEnemyDead& e)
        {
            // Kills in dungeons do not count.
            if (e.StageType == Cfg::StageType::Main)
            {
                Add(TaskActionType::Enemy, 0, 1);
            }
        });
    eventGroup.Add<ShopExpUpdateEvent>(
        [this](ShopExpUpdateEvent& e)
        {
            Cfg::PropsType kind{};
            // The second key for ShopGet is a PropsType, not the shop's own summon type, so the
            // value has to be translated before it is cast. A summon type not listed here adds
            // nothing.
            switch (e.Type)
            {
                case ShopExpUpdateEvent::ShopSummonType::Equipment:
                    kind = Cfg::PropsType::Gear;
                    break;
                case ShopExpUpdateEvent::ShopSummonType::Skill:
                    kind = Cfg::PropsType::Skill;
                    break;
                case ShopExpUpdateEvent::ShopSummonType::Pet:
                    kind = Cfg::PropsType::Pet;
                    break;
                default:
                    return;
            }
            Add(TaskActionType::ShopGet, static_cast<int>(kind), e.DeltaExp);
        });
    eventGroup.Add<MineTileEvent>([this](MineTileEvent&) { Add(TaskActionType::MineTile, 0, 1); });
    eventGroup.Add<ReSearchUpgradeEvent>([this](ReSearchUpgradeEvent&) { Add(TaskActionType::ReSearch, 0, 1); });
    eventGroup.Add<LeaderUpgradeEvent>([this](LeaderUpgradeEvent&) { Add(TaskActionType::UngradeSlime, 0, 1); });
}

void AssignmentMgr::OnDestroy()
{
    eventGroup.RemoveAll();
}

void AssignmentMgr::Add(TaskActionType taskActionType, int type2, int num)
{
    // Without a record the event is lost, not queued.
    if (DataMgrAssignment* assignment = m_Assignment.WithRecord())
    {
        assignment->AddAssignment(taskActionType, type2, num);
    }
}

std::string AssignmentMgr::GetStageLanguage(Cfg::StageType stageType)
{
    // Main has no case here, so it gets the empty text like any other unlisted type.
    switch (stageType)
    {
        case Cfg::StageType::Gem:
            return Text(410023);
        case Cfg::StageType::Coin:
            return Text(410024);
        case Cfg::StageType::Relic:
            return Text(410039);
        case Cfg::StageType::Trait:
            return Text(410040);
        default:
            return {};
    }
}

std::string AssignmentMgr::GetStatsLanguage(Cfg::StatsType statsType)
{
    const int n = static_cast<int>(statsType);
    // Keeps the sum below from reaching language ids that belong to other texts.
    if (n < static_cast<int>(Cfg::StatsType::ATK) || n > static_cast<int>(Cfg::StatsType::TS))
    {
        return {};
    }
    // Needs the stats from ATK to TS to be numbered in the order of their texts: a value of 3, if
    // within the range, gives 410014.
    return Text(410011 + n);
}

std::string AssignmentMgr::GetPropLanguage(Cfg::PropsType propsType)
{
    switch (propsType)
    {
        case Cfg::PropsType::Gear:
            return Text(410020);
        case Cfg::PropsType::Skill:
            return Text(410021);
        case Cfg::PropsType::Pet:
            return Text(410022);
        default:
            return {};
    }
}

std::string AssignmentMgr::GetStageDegreeLanguage(Cfg::StageDegree stageDegree)
{
    const int n = static_cast<int>(stageDegree);
    const int first = static_cast<int>(Cfg::StageDegree::Normal);
    if (n < first || n > static_cast<int>(Cfg::StageDegree::Cocytus_I))
    {
        return {};
    }
    // Subtracting the first degree makes Normal give 410001 whatever its number is, and a degree
    // numbered one higher give 410002. The degrees up to Cocytus_I must keep the order of the
    // texts.
    return Text(410001 + (n - first));
}

std::string AssignmentMgr::GetEquipmentLevelLanguage(Cfg::EquipmentType equipmentType)
{
    const int n = static_cast<int>(equipmentType);
    if (n < static_cast<int>(Cfg::EquipmentType::Weapon) || n > static_cast<int>(Cfg::EquipmentType::Ring))
    {
        return {};
    }
    // The enum's own number is the offset here, so a value of 1 within the range gives 410029.
    // Unlike the degrees, shifting all the equipment numbers would shift the texts too.
    return Text(410028 + n);
}

std::string AssignmentMgr::GetCombineEquipmentLanguage(Cfg::EquipmentType equipmentType)
{
    // Both labels share one set of texts, so a change to the level texts shows here as well.
    return GetEquipmentLevelLanguage(equipmentType);
}

}  // namespace Ostrand::Game
