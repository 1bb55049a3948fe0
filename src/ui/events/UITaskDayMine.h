#pragma once

// The mine's daily tasks: the daily task cells over the mine's task list, the card rows needing the
// VIP card, ore-cube rewards shown and paid with the mine's bonus. Opened by the mine's quest button.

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
struct CfgAssignmentDayMine;
}

namespace Ostrand::UI
{

class UITaskDayMine final : public Platform::UIWindowOf<UITaskDayMineComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UITaskDayMine)

    void OnAdReward(Cfg::AdType adType) override;
    void GetReward(bool isAd);
    const std::vector<const Cfg::Output::CfgAssignmentDayMine*>& Tasks() const { return tasks; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void InitData();
    void FillCell(int index, TaskCellComps& cell, const Cfg::Output::CfgAssignmentDayMine& row);
    void OnVipClicked(int index, const Cfg::Output::CfgAssignmentDayMine& row);
    void Pick(int index, const Cfg::Output::CfgAssignmentDayMine& row);
    void OnBtnCloseClicked();
    void StartTime();
    void CloseTime();

    std::vector<const Cfg::Output::CfgAssignmentDayMine*> tasks;
    const Cfg::Output::CfgAssignmentDayMine* curTask = nullptr;
    int curCellIndex = -1;
    Platform::Color normalColor;
    Platform::Color claimableColor;
    Platform::ListenerGroup eventGroup;
    TaskCells::CountdownLabel timeLabel;
    Platform::TweenHandle timeTween;
};

}  // namespace Ostrand::UI
