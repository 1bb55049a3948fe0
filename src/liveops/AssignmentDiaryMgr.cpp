/*
 * Turns game events into progress on the config rows of a day-by-day task table. OnCreate first
 * groups the rows by day into m_Days, then subscribes the handlers and refreshes the badges once.
 * Each handler describes its event with two callbacks, one that picks rows and one that gives the
 * amount, and Count walks the open days with them. The grouping stays fixed after that, while the
 * record and the number of open days are asked for on every counted event.
 */
#include "liveops/AssignmentDiaryMgr.h"

#include <cstdint>

#include "config/output/CfgAssignmentDiary.h"
#include "config/output/TaskKinds.h"
#include "core/events/BattleEvents.h"
#include "core/events/MineEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "liveops/TaskCounters.h"

namespace Ostrand::Game
{

using Cfg::TaskActionType;
using Cfg::Output::CfgAssignmentDiary;
using Cfg::Output::TaskKinds;
using Cfg::Output::TbAssignmentDiary;

namespace
{

bool IsBattleBuff(Cfg::AdType adType)
{
    return adType == Cfg::AdType::BattleBuffGold || adType == Cfg::AdType::BattleBuffAtk ||
           adType == Cfg::AdType::BattleBuffCd;
}

// The amount callback for events that count once; the row is ignored and is taken only to fit the
// call in Count.
std::int64_t One(const CfgAssignmentDiary&)
{
    return 1;
}

}  // namespace

void AssignmentDiaryMgr::OnCreate(const std::any&)
{
    // Rows left from an earlier call would be listed twice and so counted twice for each event.
    m_Days.clear();
    if (TbAssignmentDiary* table = TbAssignmentDiary::Instance())
    {
        for (const CfgAssignmentDiary* row : table->DataList())
        {
            // Days are looked up by number, so the rows of one day need not stand together in the
            // table.
            auto day = std::find_if(m_Days.begin(), m_Days.end(), [&](const DayRows& d) { return d.Day == row->Day; });
            if (day == m_Days.end())
            {
                day = m_Days.insert(m_Days.end(), DayRows{row->Day, {}});
            }
            // The day was added before this test, so a day with none of these kinds still appears
            // in Days(), with an empty list.
            if (TaskKinds::IsDiaryOwnKind(row->TaskActionType))
            {
                // Only the pointer is kept, so the table's rows must stay in place for as long as
                // events are counted.
                day->Rows.push_back(row);
            }
        }
    }

    eventGroup.Add<Battle::StagePassedEvent>(
        [this](Battle::StagePassedEvent& e)
        {
            Count([&](const CfgAssignmentDiary& row)
                  { return row.TaskActionType == TaskActionType::DungeonStart && row.StageType == e.StageType; },
                  One);
        });
    eventGroup.Add<ShopExpUpdateEvent>(
        [this](ShopExpUpdateEvent& e)
        {
            Cfg::PropsType kind{};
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
                // Other summon types leave before Count and therefore refresh no badge either.
                default:
                    return;
            }
            Count([&](const CfgAssignmentDiary& row)
                  { return row.TaskActionType == TaskActionType::ShopGetStart && row.PropsType == kind; },
                  [&](const CfgAssignmentDiary&) { return static_cast<std::int64_t>(e.DeltaExp); });
        });
    eventGroup.Add<MineTileEvent>(
        [this](MineTileEvent&)
        {
            Count([](const CfgAssignmentDiary& row) { return row.TaskActionType == TaskActionType::MineTileStart; },
                  One);
        });
    eventGroup.Add<PropsNumUpdateEvent>(
        [this](PropsNumUpdateEvent& e)
        {
            // Without its config the item has no kind to compare with the rows.
            if (!e.Cfg)
            {
                return;
            }
            // Gains and spendings alike count by their size.
            const std::int64_t amount = TaskCounters::Magnitude(e.DeltaNum);
            const Cfg::PropsType kind = e.Cfg->Type;
            Count([&](const CfgAssignmentDiary& row)
                  { return row.TaskActionType == TaskActionType::UseProps && row.PropsType == kind; },
                  [&](const CfgAssignmentDiary&) { return amount; });
        });
    eventGroup.Add<AdRewardEvent>(
        [this](AdRewardEvent& e)
        {
            const bool buff = IsBattleBuff(e.AdType);
            // One walk serves both kinds: a battle-buff ad adds 1 to the SeeAdStart rows and 1 to
            // the ReceiveBlessings rows of the open days, any other ad only to the former.
            Count(
                [&](const CfgAssignmentDiary& row)
                {
                    return row.TaskActionType == TaskActionType::SeeAdStart ||
                           (buff && row.TaskActionType == TaskActionType::ReceiveBlessings);
                },
                One);
        });
    eventGroup.Add<OfflineReceiveEvent>(
        [this](OfflineReceiveEvent&)
        {
            Count([](const CfgAssignmentDiary& row)
                  { return row.TaskActionType == TaskActionType::ObtainIdleRewards; },
                  One);
        });
    eventGroup.Add<Battle::StageEnemyDead>(
        [this](Battle::StageEnemyDead& e)
        {
            const bool main = e.StageType == Cfg::StageType::Main;
            // Outside a main stage no row matches, but Count still refreshes the badges.
            Count([&](const CfgAssignmentDiary& row) { return main && row.TaskActionType == TaskActionType::Enemy; },
                  One);
        });
    eventGroup.Add<Battle::StageWaveClearEvent>(
        [this](Battle::StageWaveClearEvent& e)
        {
            const bool main = e.StageType == Cfg::StageType::Main;
            Count([&](const CfgAssignmentDiary& row)
                  { return main && row.TaskActionType == TaskActionType::EnemyWave; },
                  One);
        });

    // Done here so that the badges do not have to wait for a first event.
    if (DataMgrActivity* activity = m_Activity.WithRecord())
    {
        activity->RefActivityRedPoint();
    }
}

void AssignmentDiaryMgr::OnDestroy()
{
    eventGroup.RemoveAll();
}

template <class Match, class Amount>
void AssignmentDiaryMgr::Count(Match&& match, Amount&& amount)
{
    DataMgrActivity* activity = m_Activity.WithRecord();
    if (!activity)
    {
        return;
    }
    // Counting stops with the run: rows keep what they reached.
    const int openDays = activity->RunningOpenDays();
    if (openDays > 0)
    {
        for (const DayRows& day : m_Days)
        {
            if (day.Day > openDays)
            {
                // Skips instead of stopping, because m_Days follows the table and a lower day may
                // come later. With 3 open days, days 1 to 3 are counted and day 4 is passed over.
                continue;
            }
            for (const CfgAssignmentDiary* row : day.Rows)
            {
                if (match(*row))
                {
                    activity->AddAssignmentDiary7(row->Id, amount(*row));
                }
            }
        }
    }
    // Reached even when no row matched or no day is open; it hands on the day count already read
    // above.
    activity->RefActivityRedPoint(openDays);
}

}  // namespace Ostrand::Game
