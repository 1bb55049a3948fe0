/*
 * Turns a task row into the text shown as its title, through one switch on the action type that
 * picks a wording and a way to put the counts in. Some wordings have slots for progress and need,
 * others get a "(progress/need)" tail from Suffix, and a few show no progress. The wordings come
 * from L10nHelper by text id or from AssignmentMgr by a subtype in the row. Stage and prop names
 * need a config table lookup; when it fails, the error is logged and an empty string takes the
 * name's place.
 */
#include "ui/shell/TaskTitles.h"

#include "config/battle/CfgMainStage.h"
#include "config/global/CfgProps.h"
#include "core/l10n/L10nHelper.h"
#include "liveops/AssignmentMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::UI
{
namespace
{

using Cfg::TaskActionType;
using namespace Platform;
using Game::AssignmentMgr;

std::string Text(int id)
{
    return Game::L10nHelper::GetLanguage(id);
}

std::string Suffix(int64_t progress, int64_t need)
{
    return Format::Composite("({0}/{1})", progress, need);
}

std::string StageTitle(int64_t need)
{
    auto* stages = Cfg::Battle::TbMainStage::Instance();
    // For a stage task the required number is a stage id, not a count, so it serves as the table
    // key and has to fit in an int.
    const Cfg::Battle::CfgMainStage* stage = stages ? stages->GetOrDefault(static_cast<int>(need)) : nullptr;
    if (stage == nullptr)
    {
        Log::Error(Format::Composite("TbMainStage has no stage {0} for a task title", need));
        return "";
    }
    // The stage's degree picks the format; chapter goes into {0} and level into {1}, so chapter 3,
    // level 5 in a "{0}-{1}" format reads "3-5".
    return Format::Composite(AssignmentMgr::GetStageDegreeLanguage(stage->StageDegree), stage->Chapter, stage->Level);
}

std::string FirstPropName(Cfg::PropsType type)
{
    auto* props = Cfg::Global::TbProps::Instance();
    if (props != nullptr)
    {
        for (const Cfg::Global::CfgProps* row : props->DataList())
        {
            // The first row in table order wins; later rows of the same type are not looked at.
            if (row->Type == type)
            {
                return Text(row->Name);
            }
        }
    }
    Log::Error(Format::Composite("TbProps has no row of type {0} for a task title", Cfg::EnumToString(type)));
    return "";
}

}  // namespace

std::string TaskTitle(const TaskTitleRow& row, int64_t progress, DungeonTitleArg dungeonArg)
{
    const int64_t need = row.NumRequire;
    switch (row.TaskActionType)
    {
        case TaskActionType::Adverture:
            return StageTitle(need);
        case TaskActionType::AttributePoint:
        case TaskActionType::EquipmentEnhance:
            return AssignmentMgr::GetStatsLanguage(row.StatsType);
        case TaskActionType::Enemy:
            // This text has its own slots for both counts, so no Suffix is added.
            return Format::Composite(Text(450001), progress, need);
        case TaskActionType::ShopGet:
        case TaskActionType::ShopGetStart:
            return AssignmentMgr::GetPropLanguage(row.PropsType) + Suffix(progress, need);
        case TaskActionType::Dungeon:
        case TaskActionType::DungeonStart:
            // The empty string still fills the slot, so the placeholder itself does not show up in
            // the title.
            return dungeonArg == DungeonTitleArg::Need
                       ? Format::Composite(AssignmentMgr::GetStageLanguage(row.StageType), need)
                       : Format::Composite(AssignmentMgr::GetStageLanguage(row.StageType), "");
        case TaskActionType::MineTile:
        case TaskActionType::MineTileStart:
            return Text(410025) + Suffix(progress, need);
        case TaskActionType::ReSearch:
            return Text(410026) + Suffix(progress, need);
        case TaskActionType::UngradeSlime:
            return Text(410027) + Suffix(progress, need);
        case TaskActionType::SeeAd:
        case TaskActionType::SeeAdStart:
            return Format::Composite(Text(450002), progress, need);
        case TaskActionType::EnemyWave:
            return Format::Composite(Text(450003), progress, need);
        case TaskActionType::EquipmentLevel:
            return AssignmentMgr::GetEquipmentLevelLanguage(row.EquipmentType) + Suffix(progress, need);
        case TaskActionType::WeeklyLogins:
            return Text(410032);
        case TaskActionType::UseProps:
            // The name is formatted in first and the tail appended after, so 2 of 5 ends in
            // "(2/5)" even when no prop name was found.
            return Format::Composite(Text(410033), FirstPropName(row.PropsType)) + Suffix(progress, need);
        case TaskActionType::ObtainIdleRewards:
            return Text(410034) + Suffix(progress, need);
        case TaskActionType::OpenFlyingChests:
            return Text(410035) + Suffix(progress, need);
        case TaskActionType::ReceiveBlessings:
            return Text(410036) + Suffix(progress, need);
        case TaskActionType::ObtainRelic:
            return Text(410037) + Suffix(progress, need);
        case TaskActionType::EnhanceRelic:
            return Text(410038) + Suffix(progress, need);
        case TaskActionType::CombineEquipment:
            return AssignmentMgr::GetCombineEquipmentLanguage(row.EquipmentType) + Suffix(progress, need);
        default:
            break;
    }
    // Reached only by types without a case, since each case above returns.
    std::string name = Cfg::EnumToString(row.TaskActionType);
    Log::Error(Format::Composite("未处理 {0}", name));
    return name;
}

}  // namespace Ostrand::UI
