/*
 * Draws a relic cell in one of four modes, each started by its own Init method. An Init call
 * stores the class row and relic id, sets the visibility of the cell's parts, loads sprites and
 * replaces the tap listener, so a cell can go from one mode to another. The taps of InitGrid and
 * InitList read the stored fields when they fire. The red dot name records which node the cell is
 * registered with, and ShowRedDot and RemoveRedDotView keep the two in step.
 */
#include "ui/growth/RelicGridComps.h"

#include "config/relic/CfgRelic.h"
#include "config/relic/CfgRelicClass.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/GrowthEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progression/DataMgrRelic.h"
#include "ui/growth/UIRelicSelect.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Relic::CfgRelic;
using Cfg::Relic::CfgRelicClass;

namespace
{

constexpr int LevelTextId = 10001;
constexpr int NotOwnedTextId = 810011;

void SetShown(Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

Game::DataMgrRelic* Relics() { return dynamic_cast<Game::DataMgrRelic*>(Game::DataMgrCore::Instance()); }

const CfgRelicClass* ClassRow(Cfg::RelicClass relicClass)
{
    auto* table = Cfg::Relic::TbRelicClass::Instance();
    return table != nullptr ? table->GetOrDefault(relicClass) : nullptr;
}

// Without a relic manager nothing counts as owned, so the cells draw their lock mask.
bool Owned(int id)
{
    const Game::DataMgrRelic* relics = Relics();
    return relics != nullptr && relics->IsRelicOwned(id);
}

// The relic's lock is open, and the lock of the relic before it in its chain (none: open).
bool LockOpen(const Cfg::LockCfg& lock)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    // With no unlock manager present a lock counts as open.
    return unlocks == nullptr || unlocks->CheckItemIsUnlocked(lock);
}

// Looks one step back in the chain, at the front relic's lock and not at its ownership. A front id
// without a row counts as closed.
bool FrontOpen(const CfgRelic& relic)
{
    if (relic.LockCfg.FrontId == 0)
    {
        return true;
    }
    auto* table = Cfg::Relic::TbRelic::Instance();
    const CfgRelic* front = table != nullptr ? table->GetOrDefault(relic.LockCfg.FrontId) : nullptr;
    return front != nullptr && LockOpen(front->LockCfg);
}

}  // namespace

void RelicGridComps::Arrange()
{
    // The casts give the list one element type, since the parts are images and a text.
    for (Graphic* part : {static_cast<Graphic*>(mImgBgUsing), static_cast<Graphic*>(mImgTypeTag),
                          static_cast<Graphic*>(mImgTypeIcon), static_cast<Graphic*>(mImgUsingIcon),
                          static_cast<Graphic*>(mTmpLevel)})
    {
        if (part != nullptr)
        {
            part->SetRaycastTarget(false);
        }
    }
}

void RelicGridComps::LoadBg()
{
    if (cfgRelicClass != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*mImgBgUsing, cfgRelicClass->BgPath, false);
    }
}

// The mode is the caller's name and serves the log line alone.
const CfgRelic* RelicGridComps::RelicOf(int id, const char* mode) const
{
    auto* table = Cfg::Relic::TbRelic::Instance();
    const CfgRelic* row = table != nullptr ? table->GetOrDefault(id) : nullptr;
    if (row == nullptr)
    {
        Log::Error(Format::Composite("RelicGridComps.{0}: no relic {1} in TbRelic; the cell stays empty", mode, id));
    }
    return row;
}

void RelicGridComps::ShowRedDot(std::string name)
{
    Game::RedDotMgr* redDots = Game::RedDotMgr::Instance();
    if (redDots == nullptr || mRedPointCompsRedPoint.mGameObject == nullptr)
    {
        return;
    }
    // Moving to another node drops the old registration first; otherwise the cell would stay
    // attached to a node whose name it no longer holds.
    if (!redDotName.empty() && redDotName != name)
    {
        redDots->RemoveRedDotView(redDotName);
    }
    redDotName = std::move(name);
    redDots->AddRedDotNodeView(redDotName, mRedPointCompsRedPoint.mGameObject);
}

void RelicGridComps::RemoveRedDotView()
{
    if (redDotName.empty())
    {
        return;
    }
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        redDots->RemoveRedDotView(redDotName);
    }
    // Cleared even when the manager is gone, which makes a second call harmless.
    redDotName.clear();
}

void RelicGridComps::InitLock(Cfg::RelicClass relicClass)
{
    cfgRelicClass = ClassRow(relicClass);
    // No relic belongs to a locked class cell, so an id left by an earlier mode is reset.
    relicId = 0;
    LoadBg();
    RemoveRedDotView();
    SetShown(mTransLockMask, true);
    SetShown(mTransLock, true);
    SetShown(mTransEquiped, false);
    SetShown(mTransBgSelect, false);
    SetShown(mImgTypeIcon, true);
    SetShown(mImgTypeTag, false);
    SetShown(mImgUsingIcon, false);
    SetShown(mTmpLevel, false);
    mRedPointCompsRedPoint.Hide();
    if (cfgRelicClass != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*mImgTypeIcon, cfgRelicClass->IconPath, false);
    }
    // Listeners pile up on the button, so the earlier mode's tap must go before the new one is
    // added.
    mBtnBg->OnClick().RemoveAllListeners();
    mBtnBg->OnClick().AddListener([] { Game::ShowCommonTipsEvent::SendEventMessage(NotOwnedTextId); });
}

void RelicGridComps::InitGrid(Cfg::RelicClass relicClass, int id)
{
    cfgRelicClass = ClassRow(relicClass);
    relicId = id;
    LoadBg();
    // Id 0 means an empty slot and not a missing row, so it skips the lookup and its error log.
    const CfgRelic* relic = id != 0 ? RelicOf(id, "InitGrid") : nullptr;
    const bool known = relic != nullptr;
    SetShown(mTransLockMask, false);
    SetShown(mTransLock, false);
    SetShown(mTransEquiped, false);
    SetShown(mTransBgSelect, false);
    // An equipped id without its row draws neither the class icon nor a relic.
    SetShown(mImgTypeIcon, id == 0);
    SetShown(mImgTypeTag, known);
    SetShown(mImgUsingIcon, known);
    SetShown(mTmpLevel, known);
    if (cfgRelicClass != nullptr)
    {
        // An empty slot shows the class as its main icon; with a relic equipped the class moves to
        // the tag and the relic takes the main place.
        Game::SpriteLoadHelper::LoadSprite(id == 0 ? *mImgTypeIcon : *mImgTypeTag, cfgRelicClass->IconPath, false);
        // The panel cell stands for a class, so it passes -1 where InitList passes a relic id.
        ShowRedDot(Game::DataMgrRelic::GetRelicRedDotName(relicClass, -1));
    }
    if (known)
    {
        Game::SpriteLoadHelper::LoadSprite(*mImgUsingIcon, relic->IconPath, false);
        const Game::DataMgrRelic* relics = Relics();
        // Level 1 is shown when there is no relic manager to ask.
        mTmpLevel->SetText(Format::Composite("{0} {1}", {Game::L10nHelper::GetLanguage(LevelTextId),
                                                         relics != nullptr ? relics->GetRelicLevel(id) : 1}));
    }
    mBtnBg->OnClick().RemoveAllListeners();
    // Captures the cell itself, so the cell must stay at its address for as long as the button can
    // be tapped.
    mBtnBg->OnClick().AddListener(
        [this]
        {
            if (cfgRelicClass != nullptr)
            {
                UniWindowHelper::OpenWindowAsync<UIRelicSelect>({cfgRelicClass, relicId});
            }
        });
}

void RelicGridComps::InitList(int id, int usingRelicId, int selectId)
{
    const CfgRelic* relic = RelicOf(id, "InitList");
    // The class comes from the relic's row. For an unknown id it is null, and LoadBg then leaves
    // the background as it was.
    cfgRelicClass = relic != nullptr ? ClassRow(relic->Class) : nullptr;
    relicId = id;
    LoadBg();
    // The mask follows ownership, while the lock tips further down follow the unlock conditions; a
    // relic can be unlocked and still not owned.
    SetShown(mTransLockMask, !Owned(id));
    SetShown(mTransLock, false);
    SetShown(mTransEquiped, id == usingRelicId);
    SetShown(mTransBgSelect, id == selectId);
    SetShown(mImgTypeIcon, false);
    SetShown(mImgTypeTag, false);
    SetShown(mImgUsingIcon, relic != nullptr);
    SetShown(mTmpLevel, false);
    if (relic != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*mImgUsingIcon, relic->IconPath, false);
        ShowRedDot(Game::DataMgrRelic::GetRelicRedDotName(relic->Class, id));
        mLockTipsCompsLockTips.SetUnLockTips(!LockOpen(relic->LockCfg), FrontOpen(*relic), relic->LockCfg.LockType);
    }
    else
    {
        // An unknown id has no node to view, so the registration from an earlier relic is dropped
        // before the badge is hidden.
        RemoveRedDotView();
        mRedPointCompsRedPoint.Hide();
        mLockTipsCompsLockTips.SetUnLockTips(false, false, Cfg::LockType::None);
    }
    mBtnBg->OnClick().RemoveAllListeners();
    // Sends the id held at the time of the tap; the cell does not move the selection mark itself.
    mBtnBg->OnClick().AddListener([this] { Game::RelicListSwitchEvent::SendEventMessage(relicId); });
}

void RelicGridComps::InitCollect(int id, int usingRelicId)
{
    const CfgRelic* relic = RelicOf(id, "InitCollect");
    cfgRelicClass = relic != nullptr ? ClassRow(relic->Class) : nullptr;
    relicId = id;
    LoadBg();
    // Collection cells view no node, so one left from another mode is released here.
    RemoveRedDotView();
    SetShown(mTransLockMask, !Owned(id));
    SetShown(mTransLock, false);
    SetShown(mTransEquiped, id == usingRelicId);
    SetShown(mTransBgSelect, false);
    SetShown(mImgTypeIcon, false);
    SetShown(mImgTypeTag, false);
    SetShown(mImgUsingIcon, relic != nullptr);
    SetShown(mTmpLevel, false);
    mRedPointCompsRedPoint.Hide();
    if (relic != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*mImgUsingIcon, relic->IconPath, false);
    }
    // Cleared with nothing added, so a reused cell does not keep the tap of its earlier mode.
    mBtnBg->OnClick().RemoveAllListeners();
}

// Moves the selection mark without a full InitList, which would reload sprites and register the
// red dot again.
void RelicGridComps::SwitchSelecting(bool on) { SetShown(mTransBgSelect, on); }

void RelicGridComps::SwitchEquipedTips(bool on) { SetShown(mTransEquiped, on); }

}  // namespace Ostrand::UI
