#pragma once

// The daily tasks: up to 21 of the day's tasks, each claimed plainly, after a rewarded ad, or with
// the week card; a countdown to the daily reset closes the window when it ends. Opened by the
// collection-book hub's first tab.

#include <vector>

#include "config/enums/AdType.h"
#include "platform/Color.h"
#include "platform/EventBus.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIWindow.h"
#include "ui/events/TaskCellComps.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Output
{
struct CfgAssignmentDay;
}

namespace Ostrand::UI
{

class UITaskDay final : public Platform::UIWindowOf<UITaskDayComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UITaskDay)

    static constexpr const char* TimeTweenId = "UITaskDay_Time";
    // The ad rows whose impressions and clicks are reported.
    static constexpr int FirstAdTaskId = 8;
    static constexpr int SecondAdTaskId = 9;

    void OnAdReward(Cfg::AdType adType) override;
    void GetReward(bool isAd);
    // The tasks the cells show, in cell order.
    const std::vector<const Cfg::Output::CfgAssignmentDay*>& Tasks() const { return tasks; }
    // The ad rows whose impression this opening reported.
    const std::vector<int>& ReportedImpressions() const { return isCalOpen; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void InitData();
    void FillCell(TaskCellComps& cell, const Cfg::Output::CfgAssignmentDay& row);
    void OnAdClicked(const Cfg::Output::CfgAssignmentDay& row, TaskCellComps& cell);
    void OnVipClicked(const Cfg::Output::CfgAssignmentDay& row, TaskCellComps& cell);
    void OnBtnCloseClicked();
    void StartTime();
    void StopTime();

    std::vector<const Cfg::Output::CfgAssignmentDay*> tasks;
    std::vector<int> isCalOpen;
    const Cfg::Output::CfgAssignmentDay* curTask = nullptr;
    TaskCellComps* curCell = nullptr;
    Platform::Color normalColor;
    Platform::Color claimableColor;
    Platform::ListenerGroup eventGroup;
    TaskCells::CountdownLabel timeLabel;
    Platform::TweenHandle timeTween;
    bool closing = false;
};

}  // namespace Ostrand::UI
