/*
 * Declares the controls and the state of a window with three like cells, one pack card and a level
 * summary. The control structs nest by value: the window's set holds a list of cells and the card,
 * and each struct passes its members with their names to a visitor. The window class gets those
 * controls from its base template, keeps the free flags, cost and pack index between calls, and
 * takes ad results through IAdAction. Cell number, AdTypes position and free flag position are the
 * same number, from 0 to 2, and that must hold wherever one of them is used.
 */
#pragma once

// The three battle blessings (gold, attack, skill cooldown): each taken free once a day (twice
// with the first blessing pack) or for gems, levelled by use, shown with its value, duration,
// cost and running countdown; the next blessing pack not bought yet; the ad VIP summary. Opened
// without user data by the main screen's blessing button.

#include <array>
#include <map>
#include <vector>

#include "config/enums/AdType.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/WindowTable.h"
#include "ui/shop/ShopCells.h"

#include <string>

namespace Ostrand::UI
{

// One blessing. The first field is the cell's own node.
struct AdBufferCellComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Image* mImgFlag = nullptr;
    Platform::Text* mTmptitle = nullptr;
    Platform::Text* mTmptitlelv10 = nullptr;
    Platform::Text* mTmpcontent = nullptr;
    Platform::Text* mTmpbuffer = nullptr;
    Platform::Text* mTmptime = nullptr;
    Platform::RectTransform* mRectbar1 = nullptr;
    Platform::RectTransform* mRectbarUpgradle = nullptr;
    Platform::Text* mTmpexpPercent = nullptr;
    Platform::Text* mTmplv = nullptr;
    Platform::Image* mImgIcon = nullptr;
    UIButtonSuper* mBtnSeeAd = nullptr;
    Platform::RectTransform* mTransFree = nullptr;
    Game::RedPointComps mRedPointCompsred;
    Platform::RectTransform* mTransProp = nullptr;
    Platform::Text* mTmpPropNumOrg = nullptr;
    Platform::Image* mImgPropIcon = nullptr;
    Platform::Text* mTmpPropNum = nullptr;
    Platform::RectTransform* mTranstimebg = nullptr;
    Platform::Text* mTmpadtime = nullptr;

    // The strings repeat the member names by hand and the compiler does not tie the two together,
    // so a member that is added or renamed needs its line here changed as well.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgFlag", mImgFlag);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mTmptitlelv10", mTmptitlelv10);
        v.Field("mTmpcontent", mTmpcontent);
        v.Field("mTmpbuffer", mTmpbuffer);
        v.Field("mTmptime", mTmptime);
        v.Field("mRectbar1", mRectbar1);
        v.Field("mRectbarUpgradle", mRectbarUpgradle);
        v.Field("mTmpexpPercent", mTmpexpPercent);
        v.Field("mTmplv", mTmplv);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mBtnSeeAd", mBtnSeeAd);
        v.Field("mTransFree", mTransFree);
        v.Field("mRedPointCompsred", mRedPointCompsred);
        v.Field("mTransProp", mTransProp);
        v.Field("mTmpPropNumOrg", mTmpPropNumOrg);
        v.Field("mImgPropIcon", mImgPropIcon);
        v.Field("mTmpPropNum", mTmpPropNum);
        v.Field("mTranstimebg", mTranstimebg);
        v.Field("mTmpadtime", mTmpadtime);
    }
};

// The blessing pack card. The first field is the card's own node.
struct ShopBuff3PackageComps
{
    // How many backgrounds and item slots the card has. Visit passes them along with the two
    // vectors, which start empty and so cannot tell a visitor the number themselves.
    static constexpr int PackCount = 3;
    static constexpr int SlotCount = 5;
    Platform::RectTransform* mGameObject = nullptr;
    std::vector<Platform::Image*> mImgbgList;
    Platform::RectTransform* mTransAnimNode = nullptr;
    Platform::SkeletonGraphic* mSpineFigure = nullptr;
    Platform::RectTransform* mTransTag = nullptr;
    Platform::RectTransform* mTransTagFire = nullptr;
    Platform::Text* mTmptitle = nullptr;
    Platform::Text* mTmpt0 = nullptr;
    Platform::Text* mTmpt1 = nullptr;
    Platform::Text* mTmpt2 = nullptr;
    Platform::Text* mTmpt3 = nullptr;
    Platform::RectTransform* mTransboxNode = nullptr;
    std::vector<ItemShopQualityBoxPropComps> mItemShopQualityBoxPropCompsItemList;
    UIButtonSuper* mBtnbuy = nullptr;
    Platform::RectTransform* mTransBuyGray = nullptr;
    Platform::Text* mTmpprice = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgbgList", mImgbgList, PackCount);
        v.Field("mTransAnimNode", mTransAnimNode);
        v.Field("mSpineFigure", mSpineFigure);
        v.Field("mTransTag", mTransTag);
        v.Field("mTransTagFire", mTransTagFire);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mTmpt0", mTmpt0);
        v.Field("mTmpt1", mTmpt1);
        v.Field("mTmpt2", mTmpt2);
        v.Field("mTmpt3", mTmpt3);
        v.Field("mTransboxNode", mTransboxNode);
        v.Field("mItemShopQualityBoxPropCompsItemList", mItemShopQualityBoxPropCompsItemList, SlotCount);
        v.Field("mBtnbuy", mBtnbuy);
        v.Field("mTransBuyGray", mTransBuyGray);
        v.Field("mTmpprice", mTmpprice);
    }
};

// The controls of the whole window. The cells and the pack card are held by value, so their sets
// of pointers live as long as this struct.
struct UIAdBufferComps
{
    // Must stay equal to the size of AdTypes and of _free: a fourth blessing needs all three
    // changed, and nothing here checks that they agree.
    static constexpr int CellCount = 3;
    Platform::RectTransform* mTransroot = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    std::vector<AdBufferCellComps> mAdBufferCellCompsItemList;
    UIButtonSuper* mBtnInfo = nullptr;
    Platform::Text* mTmpvipLv = nullptr;
    Platform::Text* mTmpATK = nullptr;
    Platform::Text* mTmpHP = nullptr;
    Platform::RectTransform* mTransbNode = nullptr;
    ShopBuff3PackageComps mShopBuff3PackageCompsItemShopBuff3Package;
    Platform::RectTransform* mAnimbox = nullptr;
    UIButtonSuper* mBtnshop = nullptr;
    Platform::SkeletonGraphic* mSpineFigure = nullptr;
    Platform::RectTransform* mTransUpGradleTip = nullptr;
    Platform::CanvasGroup* mGroupUpGradleTip = nullptr;
    Platform::Text* mTmpUpGradleContent = nullptr;
    Platform::Text* mTmpUpGradleTipLv = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mAdBufferCellCompsItemList", mAdBufferCellCompsItemList, CellCount);
        v.Field("mBtnInfo", mBtnInfo);
        v.Field("mTmpvipLv", mTmpvipLv);
        v.Field("mTmpATK", mTmpATK);
        v.Field("mTmpHP", mTmpHP);
        v.Field("mTransbNode", mTransbNode);
        v.Field("mShopBuff3PackageCompsItemShopBuff3Package", mShopBuff3PackageCompsItemShopBuff3Package);
        v.Field("mAnimbox", mAnimbox);
        v.Field("mBtnshop", mBtnshop);
        v.Field("mSpineFigure", mSpineFigure);
        v.Field("mTransUpGradleTip", mTransUpGradleTip);
        v.Field("mGroupUpGradleTip", mGroupUpGradleTip);
        v.Field("mTmpUpGradleContent", mTmpUpGradleContent);
        v.Field("mTmpUpGradleTipLv", mTmpUpGradleTipLv);
    }
};

// UIWindowOf supplies the controls declared above; IAdAction adds OnAdReward, the way in for an
// ad's reward.
class UIAdBuffer final : public Platform::UIWindowOf<UIAdBufferComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UIAdBuffer)

    // Cell i shows AdTypes[i]; the main screen shows its blessing icons in this order too.
    static constexpr std::array<Cfg::AdType, 3> AdTypes = {Cfg::AdType::BattleBuffGold, Cfg::AdType::BattleBuffAtk,
                                                           Cfg::AdType::BattleBuffCd};
    // UIAdVip has constants of the same names: its bar is as high but 370 wide, so the two widths
    // cannot be shared.
    static constexpr float BarWidth = 182;
    static constexpr float BarHeight = 28;
    // The same text id as UIAdVip::MaxTextId, which that window shows in place of the progress
    // figures once the top level is reached.
    static constexpr int MaxTextId = 10002;
    // The shop's tab and its special page.
    static constexpr int ShopTabIndex = 0;
    static constexpr int ShopSpecialPage = 13;

    static std::string GetColorAddStr(int size, const std::string& s);

    void SetShopItem();
    void RefLvAndExp();
    void ReceiveReward(bool isFree);
    // The reward names the ad type and not the cell. The cell is the type's position in AdTypes:
    // BattleBuffAtk, for example, belongs to cell 1.
    void OnAdReward(Cfg::AdType adType) override;
    void SetVipInfo();
    void ShowUpGradleTip();
    void KillTime();

    // The index of the pack on offer, -1 when all are bought.
    int OfferedPack() const { return _offeredPack; }
    // The cell must be 0, 1 or 2: the index is not checked, and the cast turns -1 into a huge one.
    bool IsFree(int cell) const { return _free[static_cast<size_t>(cell)]; }
    // One figure for the window, unlike the free flag, which each cell has for itself; 0 until it
    // is set.
    int Cost() const { return _cost; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void OnTake(int cell);
    void FillCell(int cell);
    void KillAll();

    // -1 lies outside the cells 0 to 2 and so stands for no cell selected yet.
    int _selectIndex = -1;
    bool _refreshPending = false;
    std::map<int, int> _orgExps;
    // The empty braces start all three flags as false, so no cell counts as free before its flag
    // is set.
    std::array<bool, 3> _free{};
    int _cost = 0;
    int _gemPropId = 0;
    // Starts at the value OfferedPack reports for nothing on offer, so a call made before it is
    // set does not yield a pack index.
    int _offeredPack = -1;
    // Collects the window's event subscriptions so that one RemoveAll can end them together, as
    // UIChapterGift does when it closes.
    Platform::ListenerGroup eventGroup;
};

}  // namespace Ostrand::UI
