#pragma once

// Buys levels of the merge weapon's enhancement stats with the shown gold: one row per stat, a tap
// on the enhance button buys a level, a hold buys more per repeat the longer it lasts. Opened
// without user data; the selection outlives closing.

#include <functional>
#include <string>
#include <vector>

#include "config/enums/StatsType.h"
#include "core/assets/AssetMgr.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/render/ClipAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::Game
{
struct UIResBarNumUpdateEvent;
struct EquipmentEnhanceStatsLevelUpdateEvent;
}  // namespace Ostrand::Game

namespace Ostrand::UI
{

// One stat row: its controls, then its state.
struct EquipmentEnhanceComps
{
    UIButtonSuper* mBtnBg = nullptr;
    Platform::RectTransform* mTransEnable = nullptr;
    Platform::RectTransform* mTransSelected = nullptr;
    Platform::RectTransform* mTransUnSelected = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::RectTransform* mTransDisable = nullptr;
    Platform::Image* mImgIconGray = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpValue = nullptr;
    Platform::RectTransform* mTransCost = nullptr;
    Platform::Text* mTmpCost = nullptr;

    Cfg::StatsType StatsType{};
    bool Unlocked = false;
    std::function<void(Cfg::StatsType)> onClick;

    void Init(Cfg::StatsType stat, std::function<void(Cfg::StatsType)> click);
    void RefreshEnhanceInfo();
    void SwitchSelecting(bool on);

    template <class V>
    void Visit(V& v)
    {
        v.Field("mBtnBg", mBtnBg);
        v.Field("mTransEnable", mTransEnable);
        v.Field("mTransSelected", mTransSelected);
        v.Field("mTransUnSelected", mTransUnSelected);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTransDisable", mTransDisable);
        v.Field("mImgIconGray", mImgIconGray);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpValue", mTmpValue);
        v.Field("mTransCost", mTransCost);
        v.Field("mTmpCost", mTmpCost);
    }
};

struct UIEquipmentEnhanceComps
{
    static constexpr int EnhanceRows = 4;
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::ClipAnimation* mAnimIcon = nullptr;
    Platform::Text* mTmpRarity = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    std::vector<EquipmentEnhanceComps> mEquipmentEnhanceCompsEnhanceList;
    UIButtonSuper* mBtnBed = nullptr;
    Platform::RectTransform* mTransCurCost = nullptr;
    Platform::Text* mTmpCurCost = nullptr;
    Platform::RectTransform* mTransCurMax = nullptr;
    Platform::RectTransform* mTransEff = nullptr;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTmpName", mTmpName);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mAnimIcon", mAnimIcon);
        v.Field("mTmpRarity", mTmpRarity);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mEquipmentEnhanceCompsEnhanceList", mEquipmentEnhanceCompsEnhanceList, EnhanceRows);
        v.Field("mBtnBed", mBtnBed);
        v.Field("mTransCurCost", mTransCurCost);
        v.Field("mTmpCurCost", mTmpCurCost);
        v.Field("mTransCurMax", mTransCurMax);
        v.Field("mTransEff", mTransEff);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIEquipmentEnhance final : public Platform::UIWindowOf<UIEquipmentEnhanceComps>
{
public:
    OSTRAND_WINDOW_ROW(UIEquipmentEnhance)

    static constexpr const char* enhanceEffPath = Game::AssetMgr::EnhanceHammerPath;
    // Levels one step buys at most, whatever the hold time.
    static constexpr int MaxStepLevels = 10;

    // The tutorial reads the selected row here, and the rows and the enhance button in Comps.
    EquipmentEnhanceComps* SelectingStatsComps = nullptr;

    int SelectingStatsType() const { return selectingStatsType; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    void RefreshEquipment();
    void RefreshEquipmentEnhances(bool init);
    void SetSelectStatsEnhanceCost();
    void SetSelectingStatsType(Cfg::StatsType stat);
    void OnStatsEnhance(int minLevels);
    void OnStatsEnhanceRepeat();
    void OnStatsEnhanceOver();
    void OnHandleMessage(const Game::UIResBarNumUpdateEvent& message);
    void OnHandleMessage(const Game::EquipmentEnhanceStatsLevelUpdateEvent& message);

    int selectingStatsType = -1;
    // A press repeat fired since the enhance button went down: the button forgets its own press
    // before it reports the release.
    bool repeatFired = false;
    Platform::ListenerGroup listenerGroup;
};

}  // namespace Ostrand::UI
