/*
 * Hands out the pass quests and counts their progress. InitQuest fills an empty quest list,
 * replaces expired quests through CheckExpireQuest and GenTask, and sets a timer that runs it
 * again at the soonest expiry. Between those runs, game events pass through Handle, which filters
 * them, and Count, which advances the matching quests in the player record. The two sides share
 * m_Generating: while quests are being generated, events are not counted.
 */
#include "liveops/PassCardMgr.h"

#include <algorithm>

#include "config/EnumTraits.h"
#include "config/global/CfgCommon.h"
#include "config/purchase/CfgPassCardQuest.h"
#include "core/events/BattleEvents.h"
#include "core/events/MineEvents.h"
#include "core/events/ShopEvents.h"
#include "core/util/ExtensionsClass.h"
#include "core/util/TimeHelper.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Cfg::TaskActionType;
using Cfg::TaskLimitType;
using Cfg::Purchase::CfgPassCardQuest;
using Cfg::Purchase::TbPassCardQuest;

namespace
{

int Now()
{
    return static_cast<int>(TimeHelper::GetTimeStamp());
}

std::size_t Slot(TaskLimitType type)
{
    // Keeps the result inside the three-element arrays it indexes: a value of 3 or more, or a
    // negative one that wraps to a huge number, lands in slot 0.
    const auto n = static_cast<std::size_t>(type);
    return n < 3 ? n : 0;
}

bool SameStageType(const CfgPassCardQuest& row, const void* arg)
{
    // The untyped argument lets tests on different fields share one signature. The caller must
    // pass the address of exactly this type, alive until Count returns.
    return row.StageType == *static_cast<const Cfg::StageType*>(arg);
}

bool SamePropsType(const CfgPassCardQuest& row, const void* arg)
{
    return row.PropsType == *static_cast<const Cfg::PropsType*>(arg);
}

}  // namespace

void PassCardMgr::OnCreate(const std::any&)
{
    eventGroup.Add<Battle::StagePassedEvent>(
        [this](Battle::StagePassedEvent& e)
        { Handle([&] { return Count(TaskActionType::DungeonStart, 1, SameStageType, &e.StageType); }); });
    eventGroup.Add<ShopExpUpdateEvent>(
        [this](ShopExpUpdateEvent& e)
        {
            using Summon = ShopExpUpdateEvent::ShopSummonType;
            Cfg::PropsType kind{};
            switch (e.Type)
            {
                case Summon::Equipment:
                    kind = Cfg::PropsType::Gear;
                    break;
                case Summon::Skill:
                    kind = Cfg::PropsType::Skill;
                    break;
                case Summon::Pet:
                    kind = Cfg::PropsType::Pet;
                    break;
                default:
                    // Other draw kinds have no matching quest kind and end here, before any quest
                    // is looked at.
                    return;
            }
            // Advances by DeltaExp instead of 1, so a single event can complete a quest that asks
            // for several draws.
            Handle([&] { return Count(TaskActionType::ShopGetStart, e.DeltaExp, SamePropsType, &kind); });
        });
    eventGroup.Add<MineTileEvent>([this](MineTileEvent&)
                                  { Handle([this] { return Count(TaskActionType::MineTileStart, 1); }); });
    eventGroup.Add<AdRewardEvent>(
        [this](AdRewardEvent& e)
        {
            Handle(
                [&]
                {
                    bool counted = Count(TaskActionType::SeeAdStart, 1);
                    if (e.AdType == Cfg::AdType::BattleBuffGold || e.AdType == Cfg::AdType::BattleBuffAtk ||
                        e.AdType == Cfg::AdType::BattleBuffCd)
                    {
                        // Count stands on the left so that it runs even when counted is already
                        // true; the other way round, || would skip it. One BattleBuffGold ad thus
                        // advances both the ad quests and the blessing quests.
                        counted = Count(TaskActionType::ReceiveBlessings, 1) || counted;
                    }
                    return counted;
                });
        });
    eventGroup.Add<OfflineReceiveEvent>(
        [this](OfflineReceiveEvent&)
        { Handle([this] { return Count(TaskActionType::ObtainIdleRewards, 1); }); });
    eventGroup.Add<Battle::StageEnemyDead>(
        [this](Battle::StageEnemyDead& e)
        {
            if (e.StageType == Cfg::StageType::Main)
            {
                // Kills come in large numbers, so this is the one event that asks for the delayed
                // save.
                Handle([this] { return Count(TaskActionType::Enemy, 1, nullptr, nullptr, true); });
            }
        });
}

void PassCardMgr::OnDestroy()
{
    // The event handlers and the delayed call all hold this, so both have to be gone before the
    // manager is.
    eventGroup.RemoveAll();
    if (Platform::Engine* engine = Platform::Engine::Current(); engine && m_Pending.IsValid())
    {
        engine->Delayed().Cancel(m_Pending);
    }
    m_Pending = {};
}

template <class Counting>
void PassCardMgr::Handle(Counting&& counting)
{
    // The cheap tests come first because this runs for every counted event, kills included.
    if (m_Generating || m_Unlocks.IsLocked(Cfg::SystemUnLockType::PassCard))
    {
        return;
    }
    DataMgrPassCard* pass = m_Pass.WithRecord();
    if (!pass)
    {
        return;
    }
    // The red point is refreshed just when a quest matched, which spares the work for events no
    // current quest asks for.
    if (counting())
    {
        pass->RefPassCardRedPoint();
    }
}

bool PassCardMgr::Count(TaskActionType type, int amount, QuestTest test, const void* arg, bool delayedSave)
{
    // Used without a null test: the calls come from inside Handle, which has already found a
    // record. A new caller has to go through Handle as well.
    DataMgrPassCard* pass = m_Pass.WithRecord();
    TbPassCardQuest* table = TbPassCardQuest::Instance();
    PassCardData& data = pass->InitPassCardData();
    if (!table)
    {
        return false;
    }
    // The ids first: counting saves, and the map must not be walked while it could change.
    m_Hits.clear();
    for (const auto& [id, quest] : *data.Quest)
    {
        // A quest whose Value is no longer 0 takes no more progress, and one whose row has left
        // the table is passed over.
        const CfgPassCardQuest* row = quest.Value == 0 ? table->GetOrDefault(id) : nullptr;
        if (row && row->TaskActionType == type && (!test || test(*row, arg)))
        {
            m_Hits.push_back(id);
        }
    }
    for (int id : m_Hits)
    {
        pass->AddPassCardAssignments(id, amount, delayedSave);
    }
    // True means that some quest matched, which is what Handle needs to decide on the red point.
    return !m_Hits.empty();
}

void PassCardMgr::GroupRows()
{
    // Emptied first because the lists are members: a second grouping would otherwise enter each
    // row twice and distort the draw.
    for (auto& rows : m_RowsByLimit)
    {
        rows.clear();
    }
    if (TbPassCardQuest* table = TbPassCardQuest::Instance())
    {
        for (const CfgPassCardQuest* row : table->DataList())
        {
            m_RowsByLimit[Slot(row->TaskLimitType)].push_back(row);
        }
    }
}

void PassCardMgr::InitQuest()
{
    m_Generating = false;
    if (m_Unlocks.IsLocked(Cfg::SystemUnLockType::PassCard))
    {
        // While locked, no quest is made and no timer is set, so the pass needs another call to
        // this method after its unlock.
        return;
    }
    DataMgrPassCard* pass = m_Pass.WithRecord();
    if (!pass)
    {
        return;
    }
    PassCardData& data = pass->InitPassCardData();
    // An empty list marks a pass that has not begun: it starts with three day quests and two week
    // quests. After that, quests are replaced one for one, so this branch is not taken again while
    // any are held.
    if (data.Quest->empty())
    {
        pass->StartPassCard();
        GenTask(TaskLimitType::Day, 3);
        GenTask(TaskLimitType::Week, 2);
    }
    CheckExpireQuest();
    // GenTask switches this flag on and leaves it on; it has to be cleared here or no event would
    // be counted from now on.
    m_Generating = false;

    const int next = GetMinExpireTime();
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine)
    {
        // One timer at most may be waiting. Without the cancel, each extra call of this method
        // would add another chain of repeated runs.
        if (m_Pending.IsValid())
        {
            engine->Delayed().Cancel(m_Pending);
        }
        // A quest is expired once its time lies before now, not at that second itself. With an
        // expiry of 5000 and a run at 5000 the delay is 0, which is raised to 1, and the run at
        // 5001 replaces the quest.
        const int delay = next - Now();
        Platform::Log::Info(Platform::Format::Composite("刷新通行证任务={0}", delay));
        // Real seconds: a quest expires on the clock, whatever the battle speed.
        m_Pending = engine->Delayed().Call(delay > 0 ? delay : 1, [this] { InitQuest(); }, true);
    }
    pass->RefPassCardRedPoint();
}

void PassCardMgr::GenTask(TaskLimitType taskLimitType, int count)
{
    Platform::Log::Info(Platform::Format::Composite("生成通行证任务 {0} = {1}", Cfg::EnumToString(taskLimitType), count));
    m_Generating = true;
    DataMgrPassCard* pass = m_Pass.WithRecord();
    if (!pass || count <= 0)
    {
        return;
    }
    PassCardData& data = pass->InitPassCardData();
    const auto* common = Cfg::Global::TbCommon::Instance();
    const int now = Now();
    // Stays 0 for other limit types, which the expiry checks read as a quest that doesn't expire.
    int expiry = 0;
    if (taskLimitType == TaskLimitType::Day)
    {
        expiry = now + (common ? common->Data().PassCardQuestDayTime : 0);
    }
    else if (taskLimitType == TaskLimitType::Week)
    {
        expiry = now + (common ? common->Data().PassCardQuestWeekTime : 0);
    }
    GroupRows();
    std::vector<const CfgPassCardQuest*>& rows = m_RowsByLimit[Slot(taskLimitType)];
    // The rows are taken from the front, so the shuffle is what makes the choice random.
    ExtensionsClass::Shuffle(rows);
    int added = 0;
    // Each row taken enters both maps under its id: one holds the expiry with an open state of 0,
    // the other the progress. A WeeklyLogins quest starts with its full NumRequire and is complete
    // from the start. If the pool runs out, fewer than count are added.
    for (const CfgPassCardQuest* row : rows)
    {
        if (added >= count)
        {
            break;
        }
        // Ids are the map keys, so drawing a held quest again would reset its expiry and progress.
        if (data.Quest->count(row->Id) != 0)
        {
            continue;
        }
        (*data.Quest)[row->Id] = {expiry, 0};
        (*data.Assignments)[row->Id] = row->TaskActionType == TaskActionType::WeeklyLogins ? row->NumRequire : 0;
        ++added;
    }
}

void PassCardMgr::CheckExpireQuest()
{
    DataMgrPassCard* pass = m_Pass.WithRecord();
    if (!pass)
    {
        return;
    }
    PassCardData& data = pass->InitPassCardData();
    TbPassCardQuest* table = TbPassCardQuest::Instance();
    const int now = Now();
    std::array<int, 3> perLimit{};
    // Ids are collected first and erased afterwards, because erasing inside the walk would
    // invalidate its iterator.
    m_Expired.clear();
    for (const auto& [id, quest] : *data.Quest)
    {
        if (quest.Key != 0 && quest.Key < now)
        {
            m_Expired.push_back(id);
            const CfgPassCardQuest* row = table ? table->GetOrDefault(id) : nullptr;
            // Counted by limit so that each quest is replaced by one of its own kind: two expired
            // day quests and one week quest lead to two day draws and one week draw. A quest
            // without a table row counts as None.
            ++perLimit[Slot(row ? row->TaskLimitType : TaskLimitType::None)];
        }
    }
    if (m_Expired.empty())
    {
        return;
    }
    for (int id : m_Expired)
    {
        // Erased before the new draw, so an expired quest is back in the pool and can be drawn
        // again with fresh progress.
        data.Quest->erase(id);
        data.Assignments->erase(id);
    }
    for (TaskLimitType type : {TaskLimitType::Day, TaskLimitType::Week, TaskLimitType::None})
    {
        if (perLimit[Slot(type)] > 0)
        {
            GenTask(type, perLimit[Slot(type)]);
        }
    }
}

int PassCardMgr::GetMinExpireTime() const
{
    DataMgrPassCard* pass = m_Pass.WithRecord();
    if (!pass)
    {
        return 0;
    }
    int soonest = 0;
    for (const auto& [id, quest] : *pass->InitPassCardData().Quest)
    {
        // Quests without an expiry are left out, and 0 serves as nothing found yet: expiries of 0,
        // 900 and 500 give 500, and a list without any expiry gives 0.
        if (quest.Key != 0 && (soonest == 0 || quest.Key < soonest))
        {
            soonest = quest.Key;
        }
    }
    return soonest;
}

}  // namespace Ostrand::Game
