/*
 * Decides when the flying chest may appear, draws its drop and hands that drop to the popup.
 * Control runs from the re-check, through a delayed call when time is left, to the trigger, which
 * picks the drop, stores it and starts the flight; a press later reads the stored drop. The handle
 * of the delayed call is the only record of a wait, so a re-check during one changes nothing. Each
 * gate that fails in the trigger returns before the stored content is touched.
 */
#include "ui/shell/FlyChestTrigger.h"

#include "config/ConfigFormatError.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgActivityChest.h"
#include "core/reward/CfgActivityChestExt.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "liveops/FamilyRef.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrAd.h"
#include "ui/shell/ItemFlyChestComps.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;

void FlyChestTrigger::ReCheck()
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    if (unlocks == nullptr || unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::FlyChest) || IsWaiting())
    {
        return;
    }
    static Game::FamilyRef<Game::DataMgrAd> adsRef;
    Game::DataMgrAd* ads = adsRef.WithRecord();
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0, totalCnt = 0, nextTime = 0;
    if (ads == nullptr)
    {
        return;
    }
    if (!ads->GetAd(Cfg::AdType::FlyChest, cfg, dayCnt, totalCnt, nextTime))
    {
        // Without its ad row the chest could not be paid out: it stays away, said once.
        m_Chest.StopMove();
        if (!m_NoAdRowLogged)
        {
            m_NoAdRowLogged = true;
            Log::Error("Flying chest: no ad configuration of FlyChest; the chest stays hidden");
        }
        return;
    }
    Engine* engine = Engine::Current();
    // A nextTime of 45 schedules one call after 45 seconds; with 0 left, or no engine to schedule
    // on, the trigger runs within this call.
    if (nextTime <= 0 || engine == nullptr)
    {
        Trigger();
        return;
    }
    Log::Info(Format::Composite(WaitLog, {nextTime}));
    m_Wait = engine->Delayed().Call(
        nextTime,
        [this]
        {
            // Cleared first, so the trigger already runs with no wait recorded.
            m_Wait = {};
            Trigger();
        },
        true);
}

void FlyChestTrigger::Stop()
{
    CancelWait();
    m_Chest.StopMove();
}

void FlyChestTrigger::Trigger()
{
    if (!UniWindowHelper::CheckTopWindowName(UniWindowHelper::MainTabName))
    {
        m_Chest.StopMove();
        Log::Info(CoveredLog);
        return;
    }
    if (m_Chest.IsFlying())
    {
        // Keeps what the flying chest holds; the flight itself says it is busy.
        m_Chest.Move();
        return;
    }
    auto* chests = Cfg::Output::TbActivityChest::Instance();
    const auto* row = chests ? chests->GetOrDefault(Cfg::Output::TbActivityChest::FlyingChestId) : nullptr;
    if (row == nullptr)
    {
        Log::Error("Flying chest: no activity chest row " +
                   std::to_string(Cfg::Output::TbActivityChest::FlyingChestId));
        return;
    }
    std::pair<const Cfg::Drops*, int> drawn{nullptr, 0};
    // A malformed row costs only this appearance: the error is logged here and does not reach the
    // timer or window that called.
    try
    {
        drawn = Game::CfgActivityChestExt::OpenDropRand(*row);
    }
    catch (const Cfg::ConfigFormatError& error)
    {
        Log::Error(std::string("Flying chest: ") + error.what());
        return;
    }
    auto* props = Cfg::Global::TbProps::Instance();
    const auto* prop = drawn.first && props ? props->GetOrDefault(drawn.first->DropsId) : nullptr;
    if (prop == nullptr)
    {
        return;
    }
    // Stored only once the drop and its prop row are both found, so the icon set below and the
    // popup opened by a press come from the same draw.
    m_Content = FlyChestDrop{*drawn.first, drawn.second};
    Log::Info(AppearLog);
    m_Chest.InitData(*prop);
    m_Chest.Move();
}

void FlyChestTrigger::OnChestPressed()
{
    m_Chest.StopMove();
    if (m_Content)
    {
        UniWindowHelper::OpenWindowAsync<UIFlyChest>({*m_Content});
    }
}

bool FlyChestTrigger::IsWaiting() const
{
    Engine* engine = Engine::Current();
    return engine != nullptr && m_Wait.IsValid() && engine->Delayed().IsActive(m_Wait);
}

// The delayed call holds a bare this, so the destructor has to come through here before the object
// goes.
void FlyChestTrigger::CancelWait()
{
    if (Engine* engine = Engine::Current(); engine && m_Wait.IsValid())
    {
        engine->Delayed().Cancel(m_Wait);
    }
    m_Wait = {};
}

}  // namespace Ostrand::UI
