#pragma once
#include "core/guide/GuideBestItem.h"

// The pet page of the tab bar: five using slots, a grid of every valid pet, the owned-pet effect and
// upgrade all. Pets go on and off here, a pet replaces another when every open slot is full (ready-up),
// ad slots open by ads, and a pet's information opens from its cell. The page listens from create to
// destroy, so it keeps itself current while hidden or cached; the refreshes its events ask for run
// once, on the next frame.

#include <functional>
#include <vector>

#include "config/shared/LockCfg.h"
#include "core/assets/AssetMgr.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/LockTipsComps.h"
#include "ui/shell/PropComps.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Pet
{
struct CfgPet;
}

namespace Ostrand::UI
{

// One using slot.
struct UsingPetComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::RectTransform* mTransLightCircle = nullptr;
    UIButtonSuper* mBtnBg = nullptr;
    Platform::Image* mImgBg = nullptr;
    Platform::Image* mImgPet = nullptr;
    Platform::RectTransform* mTransAdd = nullptr;
    Platform::Button* mOBtnLock = nullptr;
    Platform::RectTransform* mTransAdLock = nullptr;
    Platform::Button* mOBtnSelect = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    LockTipsComps mLockTipsCompsAdTips;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransLightCircle", mTransLightCircle);
        v.Field("mBtnBg", mBtnBg);
        v.Field("mImgBg", mImgBg);
        v.Field("mImgPet", mImgPet);
        v.Field("mTransAdd", mTransAdd);
        v.Field("mOBtnLock", mOBtnLock);
        v.Field("mTransAdLock", mTransAdLock);
        v.Field("mOBtnSelect", mOBtnSelect);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mLockTipsCompsAdTips", mLockTipsCompsAdTips);
    }
};

struct UIPetComps
{
    static constexpr int Slots = 5;
    static constexpr int Cells = 42;
    Platform::RectTransform* mTransPanel = nullptr;
    std::vector<UsingPetComps> mUsingPetCompsPosList;
    Platform::Text* mTmpTitle = nullptr;
    std::vector<PropComps> mPropCompsPetList;
    Platform::Button* mOBtnCancelUp = nullptr;
    PropComps mPropCompsReadyPet;
    Platform::Text* mTmpEffectTips = nullptr;
    UIButtonSuper* mBtnUpgradeAll = nullptr;
    Platform::RectTransform* mTransBtnUpgradeGray = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mUsingPetCompsPosList", mUsingPetCompsPosList, Slots);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mPropCompsPetList", mPropCompsPetList, Cells);
        v.Field("mOBtnCancelUp", mOBtnCancelUp);
        v.Field("mPropCompsReadyPet", mPropCompsReadyPet);
        v.Field("mTmpEffectTips", mTmpEffectTips);
        v.Field("mBtnUpgradeAll", mBtnUpgradeAll);
        v.Field("mTransBtnUpgradeGray", mTransBtnUpgradeGray);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
    }
};

class UIPet final : public Platform::UIWindowOf<UIPetComps>, public IAdAction, public Game::IGuideBestItemSource
{
public:
    OSTRAND_WINDOW_ROW(UIPet)

    static constexpr const char* SlotFramePath = Game::AssetMgr::PetSlotFramePath;
    static constexpr const char* EmptySlotFramePath = Game::AssetMgr::PetEmptySlotFramePath;
    static constexpr int UpgradeSoundPriority = 256;

    // What a slot is for the current record: open (holding a pet or not), ad-locked or stage-locked.
    enum class SlotKind
    {
        Open,
        AdLocked,
        StageLocked,
    };
    struct SlotLayout
    {
        SlotKind Kind = SlotKind::Open;
        int AdLockIndex = -1;  // into PetSiteAdLockCfgs
        int SiteIndex = -1;    // into PetSiteUnlockStageIds
    };
    // Slot i of `siteCount` stage-opened slots and the ad slots (opened, still locked, all).
    static SlotLayout LayoutOf(int i, int siteCount, int adUnlocked, int adLocked, int adTotal);

    // The tutorial's target: shows the grid cells of the valid pets (hiding the rest) and gives the
    // cell of the owned valid pet with the greatest id; null when none is owned.
    PropComps* GetBestPetPropComps();
    // The tutorial's best pet: the equip button of GetBestPetPropComps's cell.
    Platform::GameObject* GetGuideBestItemButton(Game::GuideBestItem kind) override;

    // The pet waiting for a slot; null outside ready-up.
    const Cfg::Pet::CfgPet* ReadyUpPet() const { return readyUpPet; }

    void OnAdReward(Cfg::AdType adType) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void Arrange();
    void Refresh();
    // The events' refreshes run once, on the next frame; slotsOnly for a changed slot count.
    void RequestRefresh(bool slotsOnly);
    Platform::Routine DeferredRefresh();
    void RefreshUsingPets();
    void RefreshPetsView();
    void RefreshEffect();
    void OnSwitchPet(bool isDown, int petId);
    void ShowReadyUpUI(int petId);
    void SelectSlot(int index);
    void CancelReadyUp();
    void HideSlotSelects();
    void OnClickedPetLocked(bool isAdLocked, int adLockIndex, int siteIndex);
    void OnBtnUpgradeAllClicked();

    const Cfg::Pet::CfgPet* readyUpPet = nullptr;
    Cfg::LockCfg adLockCfg;
    Platform::ListenerGroup eventGroup;
    Platform::RoutineHandle refreshRoutine;
    bool pendingFull = false;
    bool pendingSlots = false;
    std::vector<const Cfg::Pet::CfgPet*> validPets;
};

}  // namespace Ostrand::UI
