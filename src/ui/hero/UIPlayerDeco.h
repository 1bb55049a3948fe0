/*
 * Binds the window's layout to typed fields and holds its state per kind. The Comps structs carry
 * plain pointers that a visitor fills by name, with the list sizes given in the same place. The
 * window class keeps one selected id and one highlighted cell for each kind. Cells are handled
 * through their shared base, so the code that fills and selects them is written once for all three
 * kinds.
 */
#pragma once

// The player card's decorations: three tabs (heads, head frames, titles) list the decorations of the
// design data; a preview shows the head with its frame and the title. Selecting one previews it and
// tells how to get it or offers to wear it. Opened from the side menu without user data; the
// selections belong to the window and outlive a close.

#include <array>
#include <vector>

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/PlayerHeadComps.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// A decoration cell; heads, frames and titles share its controls.
struct DecoItemComps
{
    // The controls live elsewhere: these pointers are null until bound, and this struct does not
    // free them.
    Platform::GameObject* mGameObject = nullptr;
    // RefreshList clears and replaces the listeners of this button, so one added from outside does
    // not last.
    UIButtonSuper* mBtnBg = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::RectTransform* mTransEquiped = nullptr;
    Platform::RectTransform* mTransSelected = nullptr;
    Game::RedPointComps mRedPointCompsItemRedPoint;
    Platform::RectTransform* mTransLocked = nullptr;

    // Each string repeats its member's name. A visitor reaches only what is listed here, so a new
    // field without a line of its own stays null.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mBtnBg", mBtnBg);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTransEquiped", mTransEquiped);
        v.Field("mTransSelected", mTransSelected);
        v.Field("mRedPointCompsItemRedPoint", mRedPointCompsItemRedPoint);
        v.Field("mTransLocked", mTransLocked);
    }
};
// A separate type gives each kind its own typed list. Cells hands the elements out as
// DecoItemComps pointers, through which a field added only here could not be reached.
struct DecoHeadComps : DecoItemComps
{
};
struct DecoHeadBoxComps : DecoItemComps
{
};
struct DecoPlayerTitleComps : DecoItemComps
{
};

struct UIPlayerDecoComps
{
    // These counts size the lists in Visit. RefreshList creates no cells, so rows beyond a count
    // are not listed: a fourth title would have no cell to go to.
    static constexpr int HeadCells = 6;
    static constexpr int HeadBoxCells = 3;
    static constexpr int TitleCells = 3;
    UIButtonSuper* mBtnTab0 = nullptr;
    Platform::Text* mTmpTab0 = nullptr;
    UIButtonSuper* mBtnTab1 = nullptr;
    Platform::Text* mTmpTab1 = nullptr;
    UIButtonSuper* mBtnTab2 = nullptr;
    Platform::Text* mTmpTab2 = nullptr;
    Platform::RectTransform* mTransTabSelect = nullptr;
    Platform::Text* mTmpTabSelect = nullptr;
    // Indexed by kind. OnOpen reads entries 0 to 2 without checking the size, so the count given
    // in Visit must not fall below UIPlayerDeco::Kinds.
    std::vector<Game::RedPointComps> mRedPointCompsTabsRedPointList;
    PlayerHeadComps mPlayerHeadCompsItemPlayerHead;
    Platform::Image* mImgPlayerTitleShow = nullptr;
    // SwitchTab shows this root or one of its two counterparts for frames and titles, and hides
    // the others.
    Platform::RectTransform* mSRectHeads = nullptr;
    Platform::RectTransform* mRectHeadsContent = nullptr;
    DecoHeadComps mDecoHeadCompsPlatformHead;
    std::vector<DecoHeadComps> mDecoHeadCompsHeadList;
    Platform::RectTransform* mSRectHeadBoxes = nullptr;
    Platform::RectTransform* mRectHeadBoxesContent = nullptr;
    std::vector<DecoHeadBoxComps> mDecoHeadBoxCompsBoxList;
    Platform::RectTransform* mSRectPlayerTitles = nullptr;
    Platform::RectTransform* mRectPlayerTitlesContent = nullptr;
    std::vector<DecoPlayerTitleComps> mDecoPlayerTitleCompsTitleList;
    Platform::RectTransform* mTransUsing = nullptr;
    Platform::Text* mTmpGetDesc = nullptr;
    UIButtonSuper* mBtnUse = nullptr;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mBtnTab0", mBtnTab0);
        v.Field("mTmpTab0", mTmpTab0);
        v.Field("mBtnTab1", mBtnTab1);
        v.Field("mTmpTab1", mTmpTab1);
        v.Field("mBtnTab2", mBtnTab2);
        v.Field("mTmpTab2", mTmpTab2);
        v.Field("mTransTabSelect", mTransTabSelect);
        v.Field("mTmpTabSelect", mTmpTabSelect);
        v.Field("mRedPointCompsTabsRedPointList", mRedPointCompsTabsRedPointList, 3);
        v.Field("mPlayerHeadCompsItemPlayerHead", mPlayerHeadCompsItemPlayerHead);
        v.Field("mImgPlayerTitleShow", mImgPlayerTitleShow);
        v.Field("mSRectHeads", mSRectHeads);
        v.Field("mRectHeadsContent", mRectHeadsContent);
        v.Field("mDecoHeadCompsPlatformHead", mDecoHeadCompsPlatformHead);
        v.Field("mDecoHeadCompsHeadList", mDecoHeadCompsHeadList, HeadCells);
        v.Field("mSRectHeadBoxes", mSRectHeadBoxes);
        v.Field("mRectHeadBoxesContent", mRectHeadBoxesContent);
        v.Field("mDecoHeadBoxCompsBoxList", mDecoHeadBoxCompsBoxList, HeadBoxCells);
        v.Field("mSRectPlayerTitles", mSRectPlayerTitles);
        v.Field("mRectPlayerTitlesContent", mRectPlayerTitlesContent);
        v.Field("mDecoPlayerTitleCompsTitleList", mDecoPlayerTitleCompsTitleList, TitleCells);
        v.Field("mTransUsing", mTransUsing);
        v.Field("mTmpGetDesc", mTmpGetDesc);
        v.Field("mBtnUse", mBtnUse);
        v.Field("mBtnClose", mBtnClose);
    }
};

// What is worn belongs to the decoration record; this class keeps only what is selected. Clicking
// a cell therefore does not wear it: that takes the use button.
class UIPlayerDeco final : public Platform::UIWindowOf<UIPlayerDecoComps>
{
public:
    OSTRAND_WINDOW_ROW(UIPlayerDeco)

    static constexpr int Kinds = 3;

    int CurPanelType() const { return curPanelType; }
    // The selected props id of a kind (0 heads, 1 frames, 2 titles); 0 before a selection.
    int Selected(int kind) const { return selectedIds[size_t(kind)]; }
    // The cells of a kind, in list order.
    std::vector<DecoItemComps*> Cells(int kind);

protected:
    void OnCreate() override;
    void OnOpen() override;
    // Takes the red dot views away but leaves the selections, so a reopened window highlights them
    // again.
    void OnClose() override;

private:
    void Arrange();
    void SwitchTab(int tab);
    void RefreshList(int kind);
    void OnClickCell(int kind, DecoItemComps& cell, int id);
    void RefreshDetail(int kind);
    void Preview(int head, int frame, int title);
    void OnBtnUseClicked();
    int WornId(int kind) const;

    // The current tab, 0 to 2. OnBtnUseClicked uses it as an index without a check, so no other
    // value may be stored.
    int curPanelType = 0;
    std::array<int, Kinds> selectedIds{};
    // The highlighted cell of each kind, null until there is one. It points into the lists of
    // Comps, which must not be resized while it is kept, and it has to change together with
    // selectedIds.
    std::array<DecoItemComps*, Kinds> lastSelected{};
};

}  // namespace Ostrand::UI
