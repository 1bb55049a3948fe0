/*
 * Declares a window that shows table rows grouped by chapter, together with the widget bundles for
 * the window and its two kinds of list cell. Each list is served by a nested source that keeps a
 * reference to the window, so rows and selection live in the window and the sources carry no state
 * of their own. The rows sit in a map from chapter key to milestones, beside a separate list of
 * keys. The selection, the opening routine and the colour lists are also window members, so the
 * fill methods for both lists draw on the same state.
 */
#pragma once

// Chapter gifts: the chapters of the milestone table as a horizontal list of tabs and the selected
// chapter's milestones as a vertical list; a reached milestone's reward is claimed once, and each
// chapter offers its pack through the chapter pack popup. Every opening selects the first chapter.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/Color.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Output
{
// Forward declarations are enough here because the header only handles pointers to table rows.
// Code that reads a row's fields has to include the row's own config header.
struct CfgDogAdvGuide;
}
namespace Cfg::Purchase
{
struct CfgShopItem;
}

namespace Ostrand::UI
{

// Widgets of one tab cell. The pointers start null and own nothing, so a cell must be bound before
// its widgets are used.
struct ItemChapterGiftTabCellComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Image* mImgChapter = nullptr;
    UIButtonSuper* mBtnChapter = nullptr;
    Platform::Text* mTmpCnt = nullptr;
    Game::RedPointComps mRedPointCompsItemRedPoint;

    // Hands each widget to a visitor under the member's own name. A new widget needs both a member
    // and a Field line; with the member alone, the visitor never sees it.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgChapter", mImgChapter);
        v.Field("mBtnChapter", mBtnChapter);
        v.Field("mTmpCnt", mTmpCnt);
        // This member is a nested bundle held by value, not a pointer, so a visitor needs a Field
        // that accepts both forms.
        v.Field("mRedPointCompsItemRedPoint", mRedPointCompsItemRedPoint);
    }
};

// Widgets of one milestone cell, bound the same way as the tab cell's. SetItemImgColor takes this
// whole bundle, so tinting a cell needs no further lookup of its images.
struct ItemChapterGiftRewardCellComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Image* mImgL1 = nullptr;
    Platform::Image* mImgL2 = nullptr;
    Platform::Image* mImgL3 = nullptr;
    Platform::Text* mTmpIndex = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Platform::Text* mTmpTitle2 = nullptr;
    Platform::RectTransform* mTransProgress = nullptr;
    Platform::Slider* mSliderProgress = nullptr;
    Platform::RectTransform* mTranslvbg = nullptr;
    Platform::RectTransform* mTransGrayPg = nullptr;
    Platform::Text* mTmptaskLv = nullptr;
    UIButtonSuper* mBtnProp = nullptr;
    Platform::Image* mImgProp = nullptr;
    Platform::RectTransform* mTransFrame = nullptr;
    Platform::Image* mImgRarity = nullptr;
    Platform::Image* mImgicon = nullptr;
    Platform::Text* mTmpNum = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    Platform::RectTransform* mTranslock = nullptr;
    Platform::RectTransform* mTransRec = nullptr;
    Platform::RectTransform* mTransGray = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgL1", mImgL1);
        v.Field("mImgL2", mImgL2);
        v.Field("mImgL3", mImgL3);
        v.Field("mTmpIndex", mTmpIndex);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mTmpTitle2", mTmpTitle2);
        v.Field("mTransProgress", mTransProgress);
        v.Field("mSliderProgress", mSliderProgress);
        v.Field("mTranslvbg", mTranslvbg);
        v.Field("mTransGrayPg", mTransGrayPg);
        v.Field("mTmptaskLv", mTmptaskLv);
        v.Field("mBtnProp", mBtnProp);
        v.Field("mImgProp", mImgProp);
        v.Field("mTransFrame", mTransFrame);
        v.Field("mImgRarity", mImgRarity);
        v.Field("mImgicon", mImgicon);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mTranslock", mTranslock);
        v.Field("mTransRec", mTransRec);
        v.Field("mTransGray", mTransGray);
    }
};

// Widgets of the window itself, passed to the window base as its template argument. Cell widgets
// stay out of it because there is one set of them per cell, not per window.
struct UIChapterGiftComps
{
    Platform::Image* mImgbgreward = nullptr;
    Platform::Image* mRImgbgrewardm = nullptr;
    Platform::LoopScrollRect* mLHSRectTab = nullptr;
    UIButtonSuper* mBtnTabLeft = nullptr;
    UIButtonSuper* mBtnTabRight = nullptr;
    Platform::LoopScrollRect* mLVSRectReward = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnIap = nullptr;
    Platform::Text* mTmphighBtnTxt = nullptr;
    Platform::Text* mTmpIapHPrice = nullptr;
    Platform::RectTransform* mTransIapLock = nullptr;
    Platform::Text* mTmphighBtnGrayTxt = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgbgreward", mImgbgreward);
        v.Field("mRImgbgrewardm", mRImgbgrewardm);
        v.Field("mLHSRectTab", mLHSRectTab);
        v.Field("mBtnTabLeft", mBtnTabLeft);
        v.Field("mBtnTabRight", mBtnTabRight);
        v.Field("mLVSRectReward", mLVSRectReward);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnIap", mBtnIap);
        v.Field("mTmphighBtnTxt", mTmphighBtnTxt);
        v.Field("mTmpIapHPrice", mTmpIapHPrice);
        v.Field("mTransIapLock", mTransIapLock);
        v.Field("mTmphighBtnGrayTxt", mTmphighBtnGrayTxt);
    }
};

class UIChapterGift final : public Platform::UIWindowOf<UIChapterGiftComps>
{
public:
    OSTRAND_WINDOW_ROW(UIChapterGift)

    static constexpr const char* ITEM_TAB_PATH = "Assets/Res/Prefabs/UI/UIChapterGift/ItemChapterGiftTabCell.prefab";
    // The compiler can't check these asset paths, so moving or renaming a prefab means changing
    // its string here as well.
    static constexpr const char* ITEM_REWARD_PATH =
        "Assets/Res/Prefabs/UI/UIChapterGift/ItemChapterGiftRewardCell.prefab";
    static constexpr int PoolMax = 8;

    // One object plays both roles a loop scroll list needs: supplying cells and filling them. It
    // holds the window by reference and must not outlive it, which the window ensures by owning it
    // through a unique_ptr.
    class TabLoopRectSource final : public Platform::ILoopScrollPrefabSource, public Platform::ILoopScrollDataSource
    {
    public:
        explicit TabLoopRectSource(UIChapterGift& window) : m_Window(window) {}
        Platform::Transform* GetObject(int index) override;
        void ReturnObject(Platform::Transform& cell) override;
        // A loop scroll list reuses cells that scrolled out of view for other indices. Filling
        // must therefore set everything that depends on the index, or a cell keeps showing parts
        // of its former entry.
        void ProvideData(Platform::Transform& cell, int idx) override;

    private:
        UIChapterGift& m_Window;
    };

    // Separate from the tab source because both lists ask through the same interfaces with a bare
    // index; the object asked is what tells a tab index from a milestone index.
    class RewardLoopRectSource final : public Platform::ILoopScrollPrefabSource,
                                       public Platform::ILoopScrollDataSource
    {
    public:
        explicit RewardLoopRectSource(UIChapterGift& window) : m_Window(window) {}
        Platform::Transform* GetObject(int index) override;
        void ReturnObject(Platform::Transform& cell) override;
        void ProvideData(Platform::Transform& cell, int idx) override;

    private:
        UIChapterGift& m_Window;
    };

    UIChapterGift();
    ~UIChapterGift() override;

    // Derived from the routine handle rather than from a flag of its own, so there is no second
    // value to keep in step.
    bool IsOpening() const { return _openRoutine.IsValid(); }
    int SelectTabIndex() const { return selectTabIndex; }
    int SelectMaxAllowId() const { return selectMaxAllowId; }
    const std::vector<int>& ChapterKeys() const { return cfgKeys; }
    // The milestones of the selected chapter, in table order.
    const std::vector<const Cfg::Output::CfgDogAdvGuide*>& SelectedMilestones() const;

    void RefillTab(bool isScroll0);
    void RefillReward(bool isScroll);
    void RefBuyBtn();
    const Cfg::Purchase::CfgShopItem* GetShopCfg() const;
    void SelectChapter(int idx);

    // A colour set by chapter position; positions outside the six sets take set 0.
    static std::size_t ColorIndex(int position);

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void Arrange();
    // Returns a routine, so its work can be spread over several steps. It uses the window's
    // members and must not go on running once the window is gone.
    Platform::Routine Opening();
    // Private, yet open to the nested sources, since a nested class may use its enclosing class's
    // private members.
    void FillTab(Platform::Transform& cell, int idx);
    void FillReward(Platform::Transform& cell, int idx);
    void SetBgColor(int idx);
    void SetRawBgColor(int idx);
    void SetTitleColor(Platform::Text& label, int idx);
    void SetItemImgColor(ItemChapterGiftRewardCellComps& cell);
    void OnBtnIapClicked();

    // Members are destroyed in reverse order of declaration, so the routine handle and the
    // listener group go before the two sources.
    std::unique_ptr<TabLoopRectSource> tabSource;
    std::unique_ptr<RewardLoopRectSource> rewardSource;
    Platform::ListenerGroup eventGroup;
    // An ordered map, so walking it gives the chapter keys in ascending order. The row pointers
    // are not owned, and the table must stay loaded while they are held.
    std::map<int, std::vector<const Cfg::Output::CfgDogAdvGuide*>> cfgDict;
    // A key and its position are different numbers: with keys 3, 5 and 9, position 1 means key 5.
    // Code that changes the selection has to keep selectKey and selectTabIndex in agreement.
    std::vector<int> cfgKeys;
    int selectKey = 0;
    int selectTabIndex = 0;
    int scrollIndex = 0;
    int selectMaxAllowId = 0;
    // A list indexed with the result of ColorIndex needs an entry for each of the six sets, since
    // the index can be as high as 5.
    std::vector<Platform::Color> bgColors;
    std::vector<Platform::Color> titleColors;
    std::vector<Platform::Color> imgColorL1s;
    std::vector<Platform::Color> imgColorL2s;
    std::vector<Platform::Color> imgColorL3s;
    std::vector<Platform::Color> dogColors;
    Platform::RoutineHandle _openRoutine;
};

}  // namespace Ostrand::UI
