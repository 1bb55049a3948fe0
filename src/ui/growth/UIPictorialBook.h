/*
 * Declares the collection book window and the three nested component structs it works on: the
 * window holds a list of row cells, and a cell a list of item boxes. Each struct hands its members
 * to a visitor under their own names, so one template call can reach them all. The class keeps the
 * tab index, lists of ids and read-only pointers to config rows between calls. Scrolling goes
 * through a coroutine with a stored handle, and ad rewards come back through the IAdAction
 * override.
 */
#pragma once

// The collection book: three tabs (skills, pets, equipment) of up to ten rows of five items. A row
// rises to the next level its items have all reached, in one step; some rows open by a rewarded
// ad. The list scrolls to the first row that can rise, or else to the first ad-locked one.

#include <array>
#include <vector>

#include "config/enums/PropsType.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Illustrated
{
// A forward declaration is enough because this header uses the row type only through pointers,
// references and an alias; code that reads a row's fields needs the full config header.
struct CfgPictorialBook;
}

namespace Ostrand::UI
{

struct PictorialBookBoxComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::RectTransform* mTransquaily = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpLv = nullptr;
    Platform::Image* mImgMask = nullptr;

    // A member added to the struct without a line here would be missed by whatever walks the
    // fields through this template.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransquaily", mTransquaily);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpLv", mTmpLv);
        v.Field("mImgMask", mImgMask);
    }
};

struct PictorialBookCellComps
{
    static constexpr int Boxes = 5;
    Platform::GameObject* mGameObject = nullptr;
    std::vector<PictorialBookBoxComps> mPictorialBookBoxCompsBoxList;
    UIButtonSuper* mBtnIntensify = nullptr;
    Platform::RectTransform* mTransBtnIntensifyGray = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    Platform::RectTransform* mTransMaxLv = nullptr;
    Platform::Text* mTmpaddition = nullptr;
    Platform::Text* mTmptitle = nullptr;
    Platform::RectTransform* mTransarrow = nullptr;
    Platform::Image* mImgWhite = nullptr;
    Platform::Image* mImgMask = nullptr;
    UIButtonSuper* mBtnAd = nullptr;
    Platform::RectTransform* mTransAdGray = nullptr;
    Game::RedPointComps mRedPointCompsAdRedPoint;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        // The count goes along because the vector is empty in a fresh struct and cannot tell the
        // visitor how many boxes belong to a cell.
        v.Field("mPictorialBookBoxCompsBoxList", mPictorialBookBoxCompsBoxList, Boxes);
        v.Field("mBtnIntensify", mBtnIntensify);
        v.Field("mTransBtnIntensifyGray", mTransBtnIntensifyGray);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mTransMaxLv", mTransMaxLv);
        v.Field("mTmpaddition", mTmpaddition);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mTransarrow", mTransarrow);
        v.Field("mImgWhite", mImgWhite);
        v.Field("mImgMask", mImgMask);
        v.Field("mBtnAd", mBtnAd);
        v.Field("mTransAdGray", mTransAdGray);
        v.Field("mRedPointCompsAdRedPoint", mRedPointCompsAdRedPoint);
    }
};

struct UIPictorialBookComps
{
    static constexpr int Cells = 10;
    Platform::RectTransform* mTransroot = nullptr;
    Platform::ScrollRect* mSRectScroll = nullptr;
    Platform::RectTransform* mTransContent = nullptr;
    // Cells are handed around by reference, so this list must not be resized while one is still
    // held: growing a vector may move its elements.
    std::vector<PictorialBookCellComps> mPictorialBookCellCompsCellList;
    Platform::RectTransform* mTransbottom = nullptr;
    UIButtonSuper* mBtnTabEquip = nullptr;
    Game::RedPointComps mRedPointCompsRedPointEquip;
    UIButtonSuper* mBtnTabPet = nullptr;
    Game::RedPointComps mRedPointCompsRedPointPet;
    UIButtonSuper* mBtnTabSkill = nullptr;
    Game::RedPointComps mRedPointCompsRedPointSkill;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mSRectScroll", mSRectScroll);
        v.Field("mTransContent", mTransContent);
        v.Field("mPictorialBookCellCompsCellList", mPictorialBookCellCompsCellList, Cells);
        v.Field("mTransbottom", mTransbottom);
        v.Field("mBtnTabEquip", mBtnTabEquip);
        v.Field("mRedPointCompsRedPointEquip", mRedPointCompsRedPointEquip);
        v.Field("mBtnTabPet", mBtnTabPet);
        v.Field("mRedPointCompsRedPointPet", mRedPointCompsRedPointPet);
        v.Field("mBtnTabSkill", mBtnTabSkill);
        v.Field("mRedPointCompsRedPointSkill", mRedPointCompsRedPointSkill);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIPictorialBook final : public Platform::UIWindowOf<UIPictorialBookComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UIPictorialBook)

    using Row = ::Cfg::Illustrated::CfgPictorialBook;
    // Position 0 is Skill, 1 is Pet and 2 is Gear, while the component struct lists the tab
    // buttons the other way round, so the two cannot be paired by order of declaration.
    static constexpr std::array<::Cfg::PropsType, 3> PropsTypes{::Cfg::PropsType::Skill, ::Cfg::PropsType::Pet,
                                                                ::Cfg::PropsType::Gear};

    // The callback brings an ad type and no row, so the argument alone does not tell which row the
    // ad was for.
    void OnAdReward(::Cfg::AdType adType) override;

    int Index() const { return _index; }
    // Cell indexes of the rows that can rise, then of the ad-locked rows.
    const std::vector<int>& RewardIds() const { return _rewardIds; }
    // The level the row of a cell would rise to, and whether it can now.
    int NextLevel(const Row& row);
    int SeeAdId() const { return _seeAdId; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void Arrange();
    void AddRed();
    void SubRed();
    void RefBtnStatue(int index);
    bool SetCellData(int index, PictorialBookCellComps& cell, const Row& row);
    int GetMaxUpGradleId(const std::vector<int>& ids);
    void SetPictorialBookBoxCompsIcon(PictorialBookBoxComps& box, int rarity, const std::string& icon, int currLv,
                                      int conditionLv, bool isMaxLv);
    void OnIntensify(int index, PictorialBookCellComps& cell, const Row& row, int nextLv);
    void OnAdClicked(const Row& row, bool allowAd);
    void WaitFrame(int scrollIndex);
    // The index is taken by value and so is copied into the coroutine frame, where it stays valid
    // across suspensions; a reference to a caller's local would not.
    Platform::Routine ScrollAfterLayout(int scrollIndex);
    void Nevigate(const Platform::RectTransform& item);

    int _index = 0;
    std::vector<int> _rewardIds;
    std::vector<int> _rewardAdIds;
    std::vector<int> _cacheMaxIds;
    int _seeAdId = 0;
    // The pointers do not own the rows, which must outlive their use here.
    std::vector<const Row*> _rows;
    // One handle can track one scroll at a time.
    Platform::RoutineHandle scrollRoutine;
};

}  // namespace Ostrand::UI
