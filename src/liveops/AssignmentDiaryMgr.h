#pragma once

#include <any>
#include <vector>

#include "liveops/DataMgrActivity.h"
#include "liveops/FamilyRef.h"
#include "platform/EventBus.h"
#include "platform/SingletonRegistry.h"

namespace Cfg::Output
{
struct CfgAssignmentDiary;
}

namespace Ostrand::Game
{

// The seven-day diary's listener: while the run lasts, counts events into the diary's own rows of
// every open day, then refreshes the activity badges. Made once the diary's entry shows.
class AssignmentDiaryMgr : public Platform::ServiceSingleton<AssignmentDiaryMgr>
{
public:
    // The diary's own rows of one day, in table order.
    struct DayRows
    {
        int Day = 0;
        std::vector<const Cfg::Output::CfgAssignmentDiary*> Rows;
    };

    void OnCreate(const std::any& createParam) override;
    void OnDestroy() override;

    // The days in the order they first appear in the table.
    const std::vector<DayRows>& Days() const { return m_Days; }

    Platform::ListenerGroup eventGroup;

private:
    // Adds amount(row) to every open day's row that match(row) picks, then refreshes the badges.
    template <class Match, class Amount>
    void Count(Match&& match, Amount&& amount);

    std::vector<DayRows> m_Days;
    FamilyRef<DataMgrActivity> m_Activity;
};

}  // namespace Ostrand::Game
