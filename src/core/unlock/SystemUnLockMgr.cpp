/*
 * Turns unlock table rows and the player's progress into locked or open answers, and sends an
 * event when a requirement is newly met. OnCreate maps feature types to a row id and a name id,
 * and IsLocked fetches the row through GetCfg and compares GetConditionNum with the row's
 * requirement. Announcements work from a remembered baseline, checkedConditions: a stage, task or
 * workbench event compares it with the current numbers, then overwrites it. Init must set that
 * baseline from loaded progress, or conditions met long ago would count as new. Item locks instead
 * read ad views and purchases.
 */
#include "core/unlock/SystemUnLockMgr.h"

#include "core/events/BattleEvents.h"
#include "Protocols.pb.h"
#include "config/battle/CfgMainStage.h"
#include "config/global/CfgSystemUnLock.h"
#include "config/shared/LockCfg.h"
#include "core/data/DataMgrCore.h"
#include "core/data/DataMgrFeatures.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/MarketEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Cfg::Global::CfgSystemUnLock;
using Cfg::Global::TbSystemUnLock;

namespace
{

constexpr const char* UnknownTip = "未知";
constexpr const char* UnnamedSystem = "未配置";

// The conditions whose progress is watched, in the order they are taken.
constexpr SystemUnLockMgr::ConditionType WatchedConditions[] = {
    SystemUnLockMgr::ConditionType::Task, SystemUnLockMgr::ConditionType::Stage,
    SystemUnLockMgr::ConditionType::Mine, SystemUnLockMgr::ConditionType::GameMarketWorkLv};

// Reads 0 until login data exists, which keeps a rule with a server-day gate locked, since such
// gates start at day 2.
int ServerDays()
{
    const DataMgrCore* data = DataMgrCore::Instance();
    return data && data->LoginData ? data->LoginData->serverdays() : 0;
}

int LoginDays()
{
    const DataMgrCore* data = DataMgrCore::Instance();
    return data && data->LoginData ? data->LoginData->logindays() : 0;
}

}  // namespace

void SystemUnLockMgr::OnCreate(const std::any&)
{
    if (TbSystemUnLock* table = TbSystemUnLock::Instance())
    {
        for (const CfgSystemUnLock* row : table->DataList())
        {
            for (UnLockType type : row->SystemUnLockTypes)
            {
                // A later row naming the same type overwrites both entries, so id and name come
                // from the same row.
                m_UnlockDict[type] = row->Id;
                m_SystemNameDict[type] = row->SystemName;
            }
        }
    }
    eventGroup.Add<Battle::StagePassedEvent>(
        [this](Battle::StagePassedEvent& e)
        {
            if (e.StageType == Cfg::StageType::Main && e.NewMaxStageId != 0)
            {
                CheckSystemNewUnlock();
            }
        });
    eventGroup.Add<AssignmentComplete>([this](AssignmentComplete&) { CheckSystemNewUnlock(); });
    eventGroup.Add<MarketWorkbenchUpgradeEvent>([this](MarketWorkbenchUpgradeEvent&)
                                                { CheckSystemNewUnlock(); });
}

void SystemUnLockMgr::OnDestroy()
{
    // The handlers capture this object, so they must be gone before it is.
    eventGroup.RemoveAll();
}

bool SystemUnLockMgr::CheckSystemIsLocked(UnLockType type) const
{
    return IsLocked(type, nullptr);
}

bool SystemUnLockMgr::CheckSystemIsLocked(UnLockType type, std::string& tip, int& guideIndex) const
{
    guideIndex = 0;
    return IsLocked(type, &tip);
}

// The decision, with its tip written only when asked for: the checks that only decide run every
// frame and build no text.
bool SystemUnLockMgr::IsLocked(UnLockType type, std::string* tip) const
{
    if (tip != nullptr)
    {
        *tip = UnknownTip;
    }
    const CfgSystemUnLock* cfg = GetCfg(type);
    if (cfg == nullptr)
    {
        // A feature without a rule, or asked about before the table exists, counts as locked with
        // the placeholder tip.
        return true;
    }
    const int need = cfg->NumRequire;
    // Does nothing when no tip is wanted; otherwise the tip is written before the comparison, so
    // it is filled even when the feature proves open and callers must go by the returned bool.
    const auto write = [tip](int textId, const auto&... arguments)
    {
        if (tip == nullptr)
        {
            return;
        }
        if constexpr (sizeof...(arguments) == 0)
        {
            *tip = L10nHelper::GetLanguage(textId);
        }
        else
        {
            *tip = Platform::Format::Composite(L10nHelper::GetLanguage(textId), arguments...);
        }
    };
    // Only Stage leaves the switch for the longer check below; a condition without a case, None
    // among them, counts as open and keeps the placeholder tip.
    switch (cfg->Condition)
    {
        case ConditionType::Lock:
            write(LockTipId);
            return true;
        case ConditionType::Task:
            write(TaskTipId, need);
            return GetConditionNum(ConditionType::Task) < need;
        case ConditionType::Mine:
            write(WorkLvTipId, need);
            return GetConditionNum(ConditionType::Mine) < need;
        case ConditionType::GameMarketWorkLv:
            write(WorkLvTipId, need);
            return GetConditionNum(ConditionType::GameMarketWorkLv) < need;
        case ConditionType::Stage:
            break;
        default:
            return false;
    }

    // A rule naming a stage the stage table lacks still decides by the stage id; its tip has no title.
    std::string degree;
    int chapter = 0;
    int level = 0;
    auto* stages = Cfg::Battle::TbMainStage::Instance();
    if (const Cfg::Battle::CfgMainStage* stage = stages ? stages->GetOrDefault(need) : nullptr)
    {
        if (tip != nullptr)
        {
            degree = L10nHelper::GetLanguage(static_cast<int>(stage->StageDegree));
        }
        chapter = stage->Chapter;
        level = stage->Level;
    }
    else
    {
        Platform::Log::Error("SystemUnLock " + std::to_string(cfg->Id) + " names the missing main stage " +
                             std::to_string(need));
    }
    // Stage ids are compared as plain numbers, so a stage counts as passed once the highest main
    // stage id reaches it; ids must therefore rise along the main line.
    const bool stagePassed = GetConditionNum(ConditionType::Stage) >= need;
    // A server-day gate takes precedence, and LoginDay is then not looked at. With UnlockDay 3,
    // the stage passed and server day 2, the result is !(true && false), so the feature stays
    // locked; 0 or 1 means no gate.
    if (cfg->UnlockDay > 1)
    {
        write(StageServerDayTipId, degree, chapter, level, cfg->UnlockDay);
        return !(stagePassed && ServerDays() >= cfg->UnlockDay);
    }
    if (cfg->LoginDay < 2)
    {
        write(StageTipId, degree, chapter, level);
        return !stagePassed;
    }
    write(StageLoginDayTipId, degree, chapter, level, cfg->LoginDay);
    return !(stagePassed && LoginDays() >= cfg->LoginDay);
}

// Fails closed: an unlisted route, missing parameters or missing account data all give false.
bool SystemUnLockMgr::CheckItemIsUnlocked(const Cfg::LockCfg& lockCfg) const
{
    switch (lockCfg.LockType)
    {
        case Cfg::LockType::None:
            return true;
        case Cfg::LockType::Ad:
        case Cfg::LockType::Pay:
        case Cfg::LockType::Package:
            break;
        default:
            return false;
    }
    if (lockCfg.LockParams.empty())
    {
        // Nothing names what would open it: it stays locked.
        Platform::Log::Error("LockCfg " + Cfg::EnumToString(lockCfg.LockType) + " without LockParams");
        return false;
    }
    const DataMgrCore* data = DataMgrCore::Instance();
    if (data == nullptr || data->Data() == nullptr)
    {
        return false;
    }
    const int id = lockCfg.LockParams[0];
    if (lockCfg.LockType == Cfg::LockType::Ad)
    {
        // The count of views ever, not today's.
        const auto& ad = data->Data()->AdData;
        if (!ad || !ad->SeeTotals)
        {
            return false;
        }
        auto total = ad->SeeTotals->find(id);
        return total != ad->SeeTotals->end() && total->second > 0;
    }
    return data->Features().GetShopPurchaseHistoryCnt(id) > 0;
}

std::string SystemUnLockMgr::GetSystemName(UnLockType type) const
{
    auto it = m_SystemNameDict.find(type);
    return it == m_SystemNameDict.end() ? std::string(UnnamedSystem) : L10nHelper::GetLanguage(it->second);
}

const CfgSystemUnLock* SystemUnLockMgr::GetCfg(UnLockType type) const
{
    auto it = m_UnlockDict.find(type);
    TbSystemUnLock* table = TbSystemUnLock::Instance();
    if (it == m_UnlockDict.end() || table == nullptr)
    {
        return nullptr;
    }
    return table->GetOrDefault(it->second);
}

void SystemUnLockMgr::Init()
{
    RefreshCheckedConditionsNum();
}

// Announces on crossing rather than on being met: with NumRequire 5, going from 4 to 7 sends the
// event once, because the next check starts from 7. A requirement of 0 is met from the start and
// so is not announced.
void SystemUnLockMgr::CheckSystemNewUnlock()
{
    if (TbSystemUnLock* table = TbSystemUnLock::Instance())
    {
        for (const CfgSystemUnLock* row : table->DataList())
        {
            if (row->Condition == ConditionType::None || row->Condition == ConditionType::Lock)
            {
                continue;
            }
            auto checked = checkedConditions.find(row->Condition);
            const int before = checked == checkedConditions.end() ? 0 : checked->second;
            const int now = GetConditionNum(row->Condition);
            if (before < row->NumRequire && now >= row->NumRequire)
            {
                SendChangeIconAndGuide(row->SystemUnLockTypes);
            }
        }
    }
    // Refreshed after the loop so that rows sharing a condition are all compared with the same
    // earlier number.
    RefreshCheckedConditionsNum();
}

void SystemUnLockMgr::SendChangeIconAndGuide(const std::vector<UnLockType>& types)
{
    for (UnLockType type : types)
    {
        SystemUnLockChange::SendEventMessage(type);
    }
}

// Without account data the number is 0, so any rule needing at least 1 stays locked.
int SystemUnLockMgr::GetConditionNum(ConditionType condition)
{
    const DataMgrCore* data = DataMgrCore::Instance();
    const AccountData* record = data ? data->Data() : nullptr;
    if (record == nullptr)
    {
        return 0;
    }
    switch (condition)
    {
        case ConditionType::Task:
            return record->AssignmentData ? record->AssignmentData->Id : 0;
        case ConditionType::Stage:
            return record->MaxMainStageId;
        case ConditionType::Mine:
            return data->Features().GetMineDepth();
        case ConditionType::GameMarketWorkLv:
            return data->Features().GetWorkbenchLevel(0);
        default:
            return 0;
    }
}

// A new condition needs an entry in WatchedConditions as well as a case in GetConditionNum and
// IsLocked; unwatched, its earlier number would stay 0 and every check past the requirement would
// announce it again.
void SystemUnLockMgr::RefreshCheckedConditionsNum()
{
    for (ConditionType condition : WatchedConditions)
    {
        checkedConditions[condition] = GetConditionNum(condition);
    }
}

}  // namespace Ostrand::Game
