#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "config/enums/SystemUnLockType.h"
#include "core/reddot/RedDotMgr.h"
#include "core/reddot/RedDotType.h"
#include "core/record/AccountData.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "liveops/TaskCounters.h"
#include "liveops/TaskUnlocks.h"

namespace Ostrand::Game
{

// The rules the daily tasks and the mine daily tasks share: one counter per counter key for the
// day, the ids claimed today, the list shown and the badge.
struct DailyTaskRules
{
    using Counters = Platform::OrderedMap<int, int>;

    // Claim kinds of a row.
    static constexpr int AdReceive = 1;
    static constexpr int CardReceive = 2;

    template <class Row>
    static bool IsComplete(const Row& row, const Counters* counters)
    {
        if (!counters)
        {
            return false;
        }
        auto it = counters->find(row.GetSaveTaskId());
        return it != counters->end() && it->second >= row.NumRequire;
    }

    static bool IsClaimed(int id, const std::vector<int>* receives)
    {
        return receives && std::find(receives->begin(), receives->end(), id) != receives->end();
    }

    template <class Row>
    static bool IsShown(const Row& row, const SystemUnLockMgr* unlocks)
    {
        return !row.Condition || (unlocks && !unlocks->CheckSystemIsLocked(*row.Condition));
    }

    // The rows whose condition is absent or unlocked, in table order, then stably: unclaimed rows
    // first and, within each group, complete rows before incomplete ones.
    template <class Row>
    static std::vector<const Row*> List(const std::vector<const Row*>& rows, const Counters* counters,
                                        const std::vector<int>* receives)
    {
        const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
        std::vector<const Row*> list;
        for (const Row* row : rows)
        {
            if (IsShown(*row, unlocks))
            {
                list.push_back(row);
            }
        }
        std::stable_sort(list.begin(), list.end(),
                         [&](const Row* a, const Row* b)
                         {
                             const bool claimedA = IsClaimed(a->Id, receives);
                             const bool claimedB = IsClaimed(b->Id, receives);
                             if (claimedA != claimedB)
                             {
                                 return !claimedA;
                             }
                             return IsComplete(*a, counters) && !IsComplete(*b, counters);
                         });
        return list;
    }

    // The badge kind the rows ask for: the normal kind for a complete row claimed plainly (which
    // ends the walk), else the ad kind for a complete row claimed by ad, else none. A card row
    // counts only while the card is held (asked at most once, when such a row comes up).
    template <class Row, class CardHeld>
    static std::optional<RedDotType> Badge(const std::vector<const Row*>& rows, const Counters* counters,
                                           const std::vector<int>* receives, TaskUnlocks& unlocks,
                                           CardHeld&& cardHeld)
    {
        std::optional<bool> card;
        bool ad = false;
        for (const Row* row : rows)
        {
            if ((row->Condition && unlocks.IsLocked(*row->Condition)) || IsClaimed(row->Id, receives))
            {
                continue;
            }
            if (row->ReceiveType == CardReceive)
            {
                if (!card)
                {
                    card = cardHeld();
                }
                if (!*card)
                {
                    continue;
                }
            }
            if (!IsComplete(*row, counters))
            {
                continue;
            }
            if (row->ReceiveType != AdReceive)
            {
                return RedDotType::RedDot;
            }
            ad = true;
        }
        if (ad)
        {
            return RedDotType::Ad;
        }
        return std::nullopt;
    }

    static void Add(Counters& counters, int key, int num)
    {
        int& count = counters[key];
        count = TaskCounters::Add(count, num);
    }
};

}  // namespace Ostrand::Game
