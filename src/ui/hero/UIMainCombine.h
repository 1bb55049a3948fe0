/*
 * Splits the board into component structs, which hold pointers to the widgets, and a window class,
 * which holds the state behind them. Each component struct hands its fields by name to a visitor,
 * and the largest one also lists the smaller ones with the count it expects. Input handlers, event
 * handlers and timers work on the window's state, and the Refresh methods redraw a part of the
 * view each. Two numberings meet here and run in opposite directions: the grid index, used for
 * data, and the list position, used for widgets and listeners. Code that crosses between them has
 * to convert.
 */
#pragma once

// The equipment merge board under the battle view of the main page: the 15-cell grid of the selected
// equipment type with drag-merge, cell unlocks and the four equipment slots; the chest that buys
// items for gold (faster while held) and the auto-merge that buys and flies pairs on timers; the
// fight power, the stats strip, the all-stats panel and the entry to the weapon enhancement.
//
// Every rule of the grid belongs to the data manager, reached through request events sent with
// immediate dispatch; the board draws the grid and equipment events that come back.

#include <array>
#include <optional>
#include <vector>

#include "config/enums/EquipmentType.h"
#include "config/enums/RarityType.h"
#include "config/enums/StatsType.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/Timer.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTriggerListener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/RoundRawImage.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::Platform
{
// Forward declarations are enough for this and the Game types below, since the header uses them
// only through pointers and references. Types held by value, such as the timers and big integers,
// need their full headers.
class ICamera;
}

namespace Ostrand::Game
{
class DataMgrCombine;
class DataMgrStats;
struct CombineGridUpdateEvent;
struct CombineEquipmentUpdateEvent;
struct UIResBarNumUpdateEvent;
struct PropsNumUpdateEvent;
}  // namespace Ostrand::Game

namespace Ostrand::UI
{

// One cell of the stats strip.
struct StatsValueComps
{
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpValue = nullptr;

    // The visitor gets each pointer by reference, so it can fill the field as well as read it. A
    // member left out of Visit is unknown to every visitor and keeps its nullptr.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpValue", mTmpValue);
    }
};

// One row of the all-stats panel.
struct AllStatsItemComps
{
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpValue = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpValue", mTmpValue);
    }
};

// A grid cell, or a dragging cell that flies above the grid.
struct CombineGridComps
{
    Platform::EventTriggerListener* mEventTBg = nullptr;
    Platform::RectTransform* mRectBg = nullptr;
    Platform::CanvasGroup* mGroupBg = nullptr;
    Platform::Image* mImgEffEdgeLight = nullptr;
    Platform::Image* mImgRarity = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    Platform::RectTransform* mTransUsing = nullptr;
    Platform::RectTransform* mTransCost = nullptr;
    Platform::Text* mTmpCost = nullptr;
    Platform::Image* mImgLock = nullptr;
    Platform::Image* mImgEffFlare = nullptr;
    Platform::Image* mImgEffBlink = nullptr;

    // Grid cells and dragging cells share this layout: with counts of 15 and 7 the window expects
    // 22 of them. A field added here therefore concerns both lists, and DrawCellItem can take a
    // cell from either.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mEventTBg", mEventTBg);
        v.Field("mRectBg", mRectBg);
        v.Field("mGroupBg", mGroupBg);
        v.Field("mImgEffEdgeLight", mImgEffEdgeLight);
        v.Field("mImgRarity", mImgRarity);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mTransUsing", mTransUsing);
        v.Field("mTransCost", mTransCost);
        v.Field("mTmpCost", mTmpCost);
        v.Field("mImgLock", mImgLock);
        v.Field("mImgEffFlare", mImgEffFlare);
        v.Field("mImgEffBlink", mImgEffBlink);
    }
};

// One equipment slot.
struct EquipmentGridComps
{
    Platform::RectTransform* mTransUnSelecting = nullptr;
    Platform::RectTransform* mTransSelecting = nullptr;
    UIButtonSuper* mBtnBg = nullptr;
    Platform::RectTransform* mRectBg = nullptr;
    Platform::Image* mImgBg = nullptr;
    Platform::Image* mImgRarity = nullptr;
    Platform::Image* mImgWeapon = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    Platform::Image* mImgType = nullptr;
    Platform::RectTransform* mTransLock = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransUnSelecting", mTransUnSelecting);
        v.Field("mTransSelecting", mTransSelecting);
        v.Field("mBtnBg", mBtnBg);
        v.Field("mRectBg", mRectBg);
        v.Field("mImgBg", mImgBg);
        v.Field("mImgRarity", mImgRarity);
        v.Field("mImgWeapon", mImgWeapon);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mImgType", mImgType);
        v.Field("mTransLock", mTransLock);
    }
};

// The pointers are plain and nothing here deletes them, so this struct refers to widgets without
// owning them.
struct UIMainCombineComps
{
    // Sizes the cell list, the m_Cells array and the index conversion together. Changing it moves
    // every cell: index 0 sits at position 14 only because the count is 15.
    static constexpr int GridCount = 15;
    // Fifteen cells hold at most seven separate pairs, as 7 * 2 = 14 leaves one cell without a
    // partner. StartFlight takes one dragging number for two grid indexes.
    static constexpr int DraggingCount = 7;
    static constexpr int SlotCount = 4;
    static constexpr int StripCount = 4;
    // Also sizes the arrays of remembered stat values, which serve both the panel's 8 rows and the
    // strip's 4 cells.
    static constexpr int AllStatsCount = 8;

    Platform::RectTransform* mTransSelectedStatsBg = nullptr;
    Platform::Text* mTmpPower = nullptr;
    // Starts empty, like the other lists here. The length is stated only as the count given to
    // Field in Visit, so no element may be read before a visitor has filled the list.
    std::vector<StatsValueComps> mStatsValueCompsStatsList;
    UIButtonSuper* mBtnStatsInfo = nullptr;
    Platform::RectTransform* mTransPlaneCombine = nullptr;
    std::vector<CombineGridComps> mCombineGridCompsGridList;
    Platform::Text* mTmpOwnedEffect = nullptr;
    Platform::RectTransform* mRectSell = nullptr;
    UIButtonSuper* mBtnOpen = nullptr;
    Platform::SkeletonGraphic* mSpineChest = nullptr;
    Platform::Slider* mSliderRecoverBar = nullptr;
    Platform::Text* mTmpChestNum = nullptr;
    Platform::Text* mTmpChestCost = nullptr;
    Platform::Slider* mSliderLevelExp = nullptr;
    RoundRawImage* mRImgExpLight = nullptr;
    Platform::Text* mTmpChestExp = nullptr;
    Platform::Text* mTmpChestLv = nullptr;
    UIButtonSuper* mBtnAuto = nullptr;
    Platform::RectTransform* mTransAdvAuto = nullptr;
    Platform::RectTransform* mTransAutoText = nullptr;
    Platform::RectTransform* mTransAutoLock = nullptr;
    Platform::RectTransform* mTransAutoBar = nullptr;
    Platform::RectTransform* mRectAutoBarHand = nullptr;
    Platform::RectTransform* mTransAutoBarHandAdv = nullptr;
    Platform::RectTransform* mTransEffChestUpgrade = nullptr;
    UIButtonSuper* mBtnEnhance = nullptr;
    Platform::RectTransform* mTransEnhanceBg = nullptr;
    Platform::RectTransform* mTransEnhanceBgGray = nullptr;
    Platform::TweenAnimation* mDAnimWeaponIcon = nullptr;
    Platform::Image* mImgWeaponIcon = nullptr;
    Platform::RectTransform* mTransEnhanceLock = nullptr;
    std::vector<CombineGridComps> mCombineGridCompsDraggingList;
    Platform::RectTransform* mTransEquipmentBtns = nullptr;
    std::vector<EquipmentGridComps> mEquipmentGridCompsEquipmentsList;
    Platform::RectTransform* mTransOpenEffPos = nullptr;
    Platform::RectTransform* mTransAllStatsMask = nullptr;
    Platform::Button* mOBtnAllStatsMask = nullptr;
    Platform::TweenAnimation* mDAnimAllStatsPanel = nullptr;
    std::vector<AllStatsItemComps> mAllStatsItemCompsStatsList;
    Platform::RectTransform* mTransChestUpgrade = nullptr;
    Platform::CanvasGroup* mGroupChestUpgrade = nullptr;
    Platform::Text* mTmpUpgradeTypeTxt = nullptr;
    Platform::Text* mTmpChestOldLv = nullptr;
    Platform::Text* mTmpChestNewLv = nullptr;
    Platform::Text* mTmpChestUpgradeTips = nullptr;

    // List fields pass a third argument, the number of entries expected. Using the constants here
    // keeps the lists in step with the arrays of the window class that are sized by the same
    // constants.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransSelectedStatsBg", mTransSelectedStatsBg);
        v.Field("mTmpPower", mTmpPower);
        v.Field("mStatsValueCompsStatsList", mStatsValueCompsStatsList, StripCount);
        v.Field("mBtnStatsInfo", mBtnStatsInfo);
        v.Field("mTransPlaneCombine", mTransPlaneCombine);
        v.Field("mCombineGridCompsGridList", mCombineGridCompsGridList, GridCount);
        v.Field("mTmpOwnedEffect", mTmpOwnedEffect);
        v.Field("mRectSell", mRectSell);
        v.Field("mBtnOpen", mBtnOpen);
        v.Field("mSpineChest", mSpineChest);
        v.Field("mSliderRecoverBar", mSliderRecoverBar);
        v.Field("mTmpChestNum", mTmpChestNum);
        v.Field("mTmpChestCost", mTmpChestCost);
        v.Field("mSliderLevelExp", mSliderLevelExp);
        v.Field("mRImgExpLight", mRImgExpLight);
        v.Field("mTmpChestExp", mTmpChestExp);
        v.Field("mTmpChestLv", mTmpChestLv);
        v.Field("mBtnAuto", mBtnAuto);
        v.Field("mTransAdvAuto", mTransAdvAuto);
        v.Field("mTransAutoText", mTransAutoText);
        v.Field("mTransAutoLock", mTransAutoLock);
        v.Field("mTransAutoBar", mTransAutoBar);
        v.Field("mRectAutoBarHand", mRectAutoBarHand);
        v.Field("mTransAutoBarHandAdv", mTransAutoBarHandAdv);
        v.Field("mTransEffChestUpgrade", mTransEffChestUpgrade);
        v.Field("mBtnEnhance", mBtnEnhance);
        v.Field("mTransEnhanceBg", mTransEnhanceBg);
        v.Field("mTransEnhanceBgGray", mTransEnhanceBgGray);
        v.Field("mDAnimWeaponIcon", mDAnimWeaponIcon);
        v.Field("mImgWeaponIcon", mImgWeaponIcon);
        v.Field("mTransEnhanceLock", mTransEnhanceLock);
        v.Field("mCombineGridCompsDraggingList", mCombineGridCompsDraggingList, DraggingCount);
        v.Field("mTransEquipmentBtns", mTransEquipmentBtns);
        v.Field("mEquipmentGridCompsEquipmentsList", mEquipmentGridCompsEquipmentsList, SlotCount);
        v.Field("mTransOpenEffPos", mTransOpenEffPos);
        v.Field("mTransAllStatsMask", mTransAllStatsMask);
        v.Field("mOBtnAllStatsMask", mOBtnAllStatsMask);
        v.Field("mDAnimAllStatsPanel", mDAnimAllStatsPanel);
        v.Field("mAllStatsItemCompsStatsList", mAllStatsItemCompsStatsList, AllStatsCount);
        v.Field("mTransChestUpgrade", mTransChestUpgrade);
        v.Field("mGroupChestUpgrade", mGroupChestUpgrade);
        v.Field("mTmpUpgradeTypeTxt", mTmpUpgradeTypeTxt);
        v.Field("mTmpChestOldLv", mTmpChestOldLv);
        v.Field("mTmpChestNewLv", mTmpChestNewLv);
        v.Field("mTmpChestUpgradeTips", mTmpChestUpgradeTips);
    }
};

class UIMainCombine final : public Platform::UIWindowOf<UIMainCombineComps>
{
public:
    OSTRAND_WINDOW_ROW(UIMainCombine)

    static constexpr const char* ChestOpenEffect = "Assets/Res/Prefabs/UIEffects/Trans_EffChestOpen.prefab";
    // A pattern, not a path: {0} has to be replaced before loading. With 3 in its place the name
    // ends in Trans_EffCombine3.prefab.
    static constexpr const char* CombineEffectFormat = "Assets/Res/Prefabs/UIEffects/Trans_EffCombine{0}.prefab";
    static constexpr const char* ChestSkeleton = "Assets/Res/Spine/EquipmentChest/EquipmentChest.json";
    // Windows are named by string, so this header needs no include for them. The compiler won't
    // notice when a name here stops matching its window.
    static constexpr const char* EnhanceWindow = "Ostrand.UI.UIEquipmentEnhance";
    static constexpr const char* InfoWindow = "Ostrand.UI.UICombineEquipmentInfo";
    static constexpr int SoundPriority = 256;
    static constexpr float MergeSoundWindow = 2.0f;
    static constexpr float AutoCombineDelay = 0.5f;
    static constexpr float KnobX = 19.0f;

    UIMainCombine();

    // A plain field: assigning it redraws nothing. OnSwitchSelectingType is the call that takes a
    // new type.
    Cfg::EquipmentType SelectingType = Cfg::EquipmentType::Weapon;
    bool AutoCombineEnable = false;

    // The cell that shows grid index `index` (0-14) of the selected type: list position 14 - index.
    CombineGridComps& GetIndexGridItem(int index);

    void Refresh(bool isInit);
    void RefreshCombinePanel(Cfg::EquipmentType type);
    // Concerns a single cell, where RefreshCombinePanel takes only a type. The index is a grid
    // index, so the widget is the one GetIndexGridItem gives, not list entry `index`.
    void RefreshCombinePanelGrid(Cfg::EquipmentType type, int index, int value, int updType);
    void RefreshNextLockedGirdCostColor();
    void RefreshEquipments();
    void RefreshEquipment(Cfg::EquipmentType type);
    void OnSwitchSelectingType(Cfg::EquipmentType newType);
    void ResetAutoCombine();

    // Buys one chest item for the selected type; false when nothing was bought.
    bool OpenBox(bool showTips);
    void RefreshEquipmentChestInfo(Cfg::EquipmentType type, bool doSliderAnim);
    void RefreshChestCost();
    void CheckStartAutoCombine();
    void RefreshAutoCombineInfo();
    void SwitchAutoCombine();
    void TryAutoCombine();
    void AutoCombineUpdate(float deltaTime);

    void RefreshFightPower();
    void RefreshStatsInfos(bool isInit);
    void OnBtnStatsInfoClicked();
    void OnOBtnAllStatsMaskClicked();
    void RefreshEnhanceBtn();
    void OnBtnEnhanceClicked();

    // The grid indexes in flight or under the finger; the auto-merge never pairs them.
    const std::vector<int>& MovingIndexes() const { return autoCombineMovingIndexes; }
    // An empty optional means that there is no such timer, which differs from a timer that exists
    // with no time elapsed. Callers must test it before reading. The reference follows the live
    // member, so it can become empty later.
    const std::optional<Platform::Timer>& AutoOpenTimer() const { return autoCombineTimer; }
    const std::optional<Platform::Timer>& AutoMergeTimer() const { return autoCombineTimer2; }
    int CombineSfxIndex() const { return combineSfxIndex; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnUpdate() override;
    void OnClose() override;

private:
    // What each grid cell shows now: its listeners act on this.
    struct CellState
    {
        // The grid index, not the position in the list. It is -1 until the cell has been given
        // one, and -1 must not reach CellPosition, which would return 15, one past the last cell.
        int Index = -1;
        int Value = 0;
        bool Using = false;
        bool IsNext = false;
        Cfg::EquipmentType Type = Cfg::EquipmentType::Weapon;
    };

    void Arrange();
    // Takes a list position, as do the click and drag handlers below. The matching grid index is
    // 14 minus the position, so position 12 stands for index 2.
    void HookCell(int position);
    void OnCellClick(int position);
    void OnCellBeginDrag(int position);
    // Gets no position, unlike the begin and end handlers. The cell being dragged is remembered in
    // m_DragPosition for as long as the drag lasts.
    void OnCellDrag(Platform::PointerEventData& eventData);
    void OnCellEndDrag(int position, Platform::PointerEventData& eventData);
    void PlayCombineEffect(CombineGridComps& cell, Cfg::RarityType rarity);
    void OnCombineGridUpdate(Game::CombineGridUpdateEvent& message);
    void OnCombineEquipmentUpdate(Game::CombineEquipmentUpdateEvent& message);
    void OnPropsNumUpdate(Game::PropsNumUpdateEvent& message);
    void RefreshStatsButtons();
    void DrawCellItem(CombineGridComps& cell, Cfg::EquipmentType type, int level);
    // `dragging` numbers an entry of the dragging list, while index1 and index2 are grid indexes.
    // Both indexes must count as moving until the flight ends, or the auto-merge could pair them a
    // second time.
    void StartFlight(int dragging, int index1, int index2, Cfg::EquipmentType combineType);
    // Takes the type as an argument because SelectingType may have changed since the flight began,
    // and the merge still belongs to the type it started with. Indexes left in the moving list
    // after this would stay barred from later auto-merges.
    void EndFlight(int dragging, int index1, int index2, Cfg::EquipmentType combineType);
    Platform::Transform& Highlight();
    bool PlaneShown() const;
    // Its own inverse, so it converts both ways: index 0 gives 14 and 14 gives 0, while 7 stays 7.
    // There is no range check, so the caller must pass 0 to 14.
    int CellPosition(int index) const { return UIMainCombineComps::GridCount - 1 - index; }
    // Returns a read-only pointer, which can be null where a reference could not, so test it
    // before use. Changes to the grid go through request events instead.
    const std::vector<int>* Grid(Cfg::EquipmentType type) const;

    Platform::ListenerGroup eventGroup;
    // The buying timer, exposed as AutoOpenTimer. Its near namesake autoCombineTimer2 is the
    // merging one, exposed as AutoMergeTimer.
    std::optional<Platform::Timer> autoCombineTimer;
    std::vector<int> autoCombineMovingIndexes;
    // Holds flags, not grid indexes, in spite of the name. The grid indexes on the move are in
    // autoCombineMovingIndexes.
    std::vector<bool> draggingIndexes;
    std::optional<Platform::Timer> autoCombineTimer2;
    int combineSfxIndex = 0;
    // Held directly rather than as an optional, so it exists for the window's whole life and its
    // presence says nothing about whether it is in use.
    Platform::Timer combineTimer;
    // A flag and not a count, so several requests made before it is next read merge into one
    // refresh.
    bool needRefreshStatsInfo = false;

    std::array<CellState, UIMainCombineComps::GridCount> m_Cells{};
    // The grid cell under the finger's drag, or -1.
    int m_DragPosition = -1;
    // A hold of the buy button that ran out of gold or cells buys nothing more until released.
    bool m_HoldStopped = false;
    const Platform::ICamera* m_Camera = nullptr;
    // Starts at -1 so that a first level of 0 still differs from the remembered one.
    int m_EnhanceIconLevel = -1;
    // The equipped level each slot showed last, for the selected slot's info.
    std::array<int, UIMainCombineComps::SlotCount> m_SlotLevels{};
    // Values the stats strip and panel show, kept so that an unchanged value is not formatted again.
    std::array<Platform::BigInteger, UIMainCombineComps::AllStatsCount> m_StatValues;
    // Tells a stat that was never drawn from one whose value happens to equal the initial one.
    // Comparing values alone would skip the first draw in that case and leave the text as it was.
    std::array<bool, UIMainCombineComps::AllStatsCount> m_StatShown{};
    Platform::BigInteger m_Value;
    Platform::BigInteger m_Power;
    // Does for m_Power what m_StatShown does for the stats: the first power has to be drawn even
    // if it equals the initial value.
    bool m_PowerShown = false;
    // Not owned, like m_Stats: the window never deletes either, and both are null until they are
    // set.
    Game::DataMgrCombine* m_Combine = nullptr;
    Game::DataMgrStats* m_Stats = nullptr;
};

}  // namespace Ostrand::UI
