#pragma once

#include <optional>

#include "platform/Timer.h"
#include "ui/shell/UIFlyChest.h"

namespace Ostrand::UI
{

struct ItemFlyChestComps;

// When the main screen's flying chest shows up and what it holds. The main screen owns one over
// its chest widget: a main-stage start and a change of feature unlocks call ReCheck, a stage of
// another kind and a boss challenge call Stop, and the chest's press calls OnChestPressed.
// A chest that flies away untouched sets no wait: only the popup does (left untaken, or an ad
// counted), so the next re-check may bring it back at once.
class FlyChestTrigger
{
public:
    static constexpr const char* WaitLog = "<color=green>飞行宝箱等待 {0} 秒开始出现</color>";
    static constexpr const char* CoveredLog = "<color=red>有其他界面，飞行宝箱不出现</color>";
    static constexpr const char* AppearLog = "<color=green>飞行宝箱出现</color>";

    explicit FlyChestTrigger(ItemFlyChestComps& chest) : m_Chest(chest) {}
    ~FlyChestTrigger() { CancelWait(); }
    FlyChestTrigger(const FlyChestTrigger&) = delete;
    FlyChestTrigger& operator=(const FlyChestTrigger&) = delete;

    // Nothing while the feature is locked or a wait is pending; otherwise waits (real time) for the
    // seconds left of the chest's ad and then triggers, at once when none are left. Without the
    // chest's ad row the chest stays hidden.
    void ReCheck();
    // Ends the wait and the flight.
    void Stop();
    // While the tab bar is on top: draws the chest's content and sends it flying; under another
    // window the chest is put away until the next re-check.
    void Trigger();
    // Stops the chest and opens its popup with what it holds.
    void OnChestPressed();

    bool IsWaiting() const;
    const std::optional<FlyChestDrop>& Content() const { return m_Content; }

private:
    void CancelWait();

    ItemFlyChestComps& m_Chest;
    Platform::DelayedCallHandle m_Wait;
    std::optional<FlyChestDrop> m_Content;
    bool m_NoAdRowLogged = false;
};

}  // namespace Ostrand::UI
