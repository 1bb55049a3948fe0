/*
 * Declares the shop window and the groups of controls it works on. The Comps structs bundle
 * control pointers and nested bundles, and their Visit hands the members, with their names, to a
 * visitor; UIShopComps is the root through which the pages and machine cards are reached. UIShop
 * is built on that root and keeps the state that outlives a refresh: the selected tab, one exp
 * value per machine, the star-ash cells and the routine handles. Machine numbers 0 to 2 tie the
 * cards, the lookup arrays and the summon result window together. That window calls back through
 * RefBtnGetStatue when its close button is pressed.
 */
#pragma once

// The shop, the first tab of the main tab bar: the summon page with three machine cards, the gift,
// gem and special pages. User data: [tab code (int), object]; codes 10 to 13 open tabs 0 to 3 at the
// end of the opening frame, anything below 10 the summon page, larger codes press no tab.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/enums/AdType.h"
#include "config/enums/PropsType.h"
#include "config/enums/SystemUnLockType.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"
#include "ui/shop/ItemShopGreenBtn.h"
#include "ui/shop/ShopCells.h"

namespace Ostrand::Platform
{
class AssetHandle;
// KillExpAnim takes the engine by reference, so a forward declaration is enough here.
class TweenEngine;
}

namespace Ostrand::UI
{

// The look of a machine card that depends on the kind it sells. It is nested by value in
// ShopGetComps, so each card has a set of its own.
struct ShopGetStyleComps
{
    // These pointers are null until a visitor has filled them, and the struct has no destructor
    // that frees them. Copying the struct copies the pointers, so a copy still changes the same
    // controls on screen.
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Image* mImgLight = nullptr;
    Platform::Image* mImgequip1 = nullptr;
    Platform::Image* mImgequip2 = nullptr;
    Platform::Image* mImgequip3 = nullptr;

    // The members go to the visitor by reference, so it can write them as well as read them. The
    // strings repeat the member names: a rename has to change both, and a member left out here
    // stays unknown to the visitor.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgLight", mImgLight);
        v.Field("mImgequip1", mImgequip1);
        v.Field("mImgequip2", mImgequip2);
        v.Field("mImgequip3", mImgequip3);
    }

    // The light colour and sample icons of a collection kind; a kind without a style changes nothing.
    void SetStyle(Cfg::PropsType propsType);
    static void InitIcon(Platform::Image& image, const std::string& path);
};

// The level-up banner of a machine card.
struct ShopGetLvUpgradleTipComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Text* mTmptip = nullptr;
    Platform::Text* mTmpOrgLv = nullptr;
    Platform::Text* mTmpNewLv = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTmptip", mTmptip);
        v.Field("mTmpOrgLv", mTmpOrgLv);
        v.Field("mTmpNewLv", mTmpNewLv);
    }

    // The banner takes the old level first and the new one second, both plain ints, so a swap
    // compiles unnoticed. Whatever complete captures has to stay valid until the banner ends or
    // KillExpAnim stops it.
    void UpGradle(int orgLv, int newLv, std::function<void()> complete);
};

// One summon machine card.
struct ShopGetComps
{
    static constexpr float BarWidth = 245;
    static constexpr float BarHeight = 24;

    Platform::RectTransform* mGameObject = nullptr;
    // The two draw buttons are held by value, so Visit hands over a nested struct for them where
    // most other fields give a pointer.
    ItemShopGreenBtn mItemShopGreenBtnGet11;
    ItemShopGreenBtn mItemShopGreenBtnGet35;
    UIButtonSuper* mBtnAdGet11 = nullptr;
    Platform::RectTransform* mTransAdGray = nullptr;
    Platform::RectTransform* mTransAdNormal = nullptr;
    Platform::Text* mTmpAdGetNum = nullptr;
    Platform::Text* mTmpAdCount = nullptr;
    Platform::Text* mTmpAdGetFree = nullptr;
    Game::RedPointComps mRedPointCompsAdFree;
    Platform::Text* mTmpAdTime = nullptr;
    Platform::RectTransform* mRectlvbar = nullptr;
    Platform::Text* mTmpLv = nullptr;
    Platform::Text* mTmpLvProgress = nullptr;
    UIButtonSuper* mBtnrule = nullptr;
    ShopGetStyleComps mShopGetStyleCompsSubShopGetStyle;
    Platform::Image* mImglock = nullptr;
    Platform::Text* mTmpUnlockTitle = nullptr;
    ShopGetLvUpgradleTipComps mShopGetLvUpgradleTipCompsSubShopGetLvUpgradleTip;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mItemShopGreenBtnGet11", mItemShopGreenBtnGet11);
        v.Field("mItemShopGreenBtnGet35", mItemShopGreenBtnGet35);
        v.Field("mBtnAdGet11", mBtnAdGet11);
        v.Field("mTransAdGray", mTransAdGray);
        v.Field("mTransAdNormal", mTransAdNormal);
        v.Field("mTmpAdGetNum", mTmpAdGetNum);
        v.Field("mTmpAdCount", mTmpAdCount);
        v.Field("mTmpAdGetFree", mTmpAdGetFree);
        v.Field("mRedPointCompsAdFree", mRedPointCompsAdFree);
        v.Field("mTmpAdTime", mTmpAdTime);
        v.Field("mRectlvbar", mRectlvbar);
        v.Field("mTmpLv", mTmpLv);
        v.Field("mTmpLvProgress", mTmpLvProgress);
        v.Field("mBtnrule", mBtnrule);
        v.Field("mShopGetStyleCompsSubShopGetStyle", mShopGetStyleCompsSubShopGetStyle);
        v.Field("mImglock", mImglock);
        v.Field("mTmpUnlockTitle", mTmpUnlockTitle);
        v.Field("mShopGetLvUpgradleTipCompsSubShopGetLvUpgradleTip", mShopGetLvUpgradleTipCompsSubShopGetLvUpgradleTip);
    }
};

// Helpers that keep no state: the card is passed in each time, so one set of functions serves all
// the cards.
struct ShopGetCompsExt
{
    static constexpr int LevelTextId = 10001;
    static constexpr int MaxTextId = 10002;
    // lv, minExp and maxExp are three ints in a row, so the compiler does not notice a wrong
    // order. The card is changed in place.
    static void SetLvExp(ShopGetComps& shopGetComps, bool isMax, int lv, int minExp, int maxExp);
    // Takes the exp before the change, then the exp after it. The animation goes on after the call
    // returns, so the card must stay where it is in memory until it ends or KillExpAnim is called.
    static void ExpAnim(ShopGetComps& shopGetComps, int orgExp, int newExp);
    // Ends the card's exp animation and its level-up banner: their steps and completions write into
    // the card, so they must not outlive it.
    static void KillExpAnim(Platform::TweenEngine& tweens, const ShopGetComps& shopGetComps);
};

// The controls of the gift page: one free item, a list of day packs and a list of week packs, with
// a title and a time text for each period.
struct UISubShopGiftComps
{
    // One count for both lists: the day packs and the week packs each ask the visitor for four
    // cells.
    static constexpr int PackCount = 4;
    Platform::RectTransform* mGameObject = nullptr;
    Platform::RectTransform* mSRectGift = nullptr;
    Platform::RectTransform* mTransContent = nullptr;
    Platform::Text* mTmpDayTitle = nullptr;
    Platform::Text* mTmpDayTime = nullptr;
    ItemShopDayFreeComps mItemShopDayFreeCompsDayFree;
    std::vector<ItemShopDayPackageComps> mItemShopDayPackageCompsDayItemList;
    Platform::Text* mTmpWeekTitle = nullptr;
    Platform::Text* mTmpWeekTime = nullptr;
    std::vector<ItemShopWeekPackageComps> mItemShopWeekPackageCompsWeekItemList;
    Platform::Text* mTmpgiftTitle = nullptr;
    UIButtonSuper* mTransShopFirstBuyBtn = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mSRectGift", mSRectGift);
        v.Field("mTransContent", mTransContent);
        v.Field("mTmpDayTitle", mTmpDayTitle);
        v.Field("mTmpDayTime", mTmpDayTime);
        v.Field("mItemShopDayFreeCompsDayFree", mItemShopDayFreeCompsDayFree);
        // List fields pass a count as well. The vector starts empty, so its own size cannot tell
        // the visitor how many cells are wanted.
        v.Field("mItemShopDayPackageCompsDayItemList", mItemShopDayPackageCompsDayItemList, PackCount);
        v.Field("mTmpWeekTitle", mTmpWeekTitle);
        v.Field("mTmpWeekTime", mTmpWeekTime);
        v.Field("mItemShopWeekPackageCompsWeekItemList", mItemShopWeekPackageCompsWeekItemList, PackCount);
        v.Field("mTmpgiftTitle", mTmpgiftTitle);
        v.Field("mTransShopFirstBuyBtn", mTransShopFirstBuyBtn);
    }
};

// The gem page.
struct UISubShopPageDayWeekComps
{
    // Must stay equal to the size of UIShop::GemPackIcons, which holds one picture per cell: cells
    // 0 to 5 use entries 0 to 5.
    static constexpr int GemPackCount = 6;
    Platform::RectTransform* mGameObject = nullptr;
    std::vector<ItemShopWeekGemPackageComps> mItemShopWeekGemPackageCompsGemItemList;
    Platform::Text* mTmpPageTitle = nullptr;
    UIButtonSuper* mTransShopFirstBuyBtn = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mItemShopWeekGemPackageCompsGemItemList", mItemShopWeekGemPackageCompsGemItemList, GemPackCount);
        v.Field("mTmpPageTitle", mTmpPageTitle);
        v.Field("mTransShopFirstBuyBtn", mTransShopFirstBuyBtn);
    }
};

// The special page has no cell list of its own, unlike the gift and gem pages. The star-ash cells
// are kept in UIShop, which builds them in a routine.
struct UISubShopSpecialComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::RectTransform* mTransContent = nullptr;
    Platform::RectTransform* mTransGrid = nullptr;
    Platform::Text* mTmpspeciltTitle = nullptr;
    UIButtonSuper* mTransShopFirstBuyBtn = nullptr;
    Platform::RectTransform* mTransResStarAshIcon = nullptr;
    Platform::Text* mTmpResStarAshNum = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransContent", mTransContent);
        v.Field("mTransGrid", mTransGrid);
        v.Field("mTmpspeciltTitle", mTmpspeciltTitle);
        v.Field("mTransShopFirstBuyBtn", mTransShopFirstBuyBtn);
        v.Field("mTransResStarAshIcon", mTransResStarAshIcon);
        v.Field("mTmpResStarAshNum", mTmpResStarAshNum);
    }
};

// The root of the window's control tree. The pages and cards hang below it by value, so they live
// exactly as long as this struct.
struct UIShopComps
{
    // The same three machines as in UIShop::PropsTypes, AdTypes and UnlockTypes; a change here
    // needs a change in all three arrays.
    static constexpr int MachineCount = 3;
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::RectTransform* mAnimRobot = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Platform::RectTransform* mTransResEquipIcon = nullptr;
    Platform::Text* mTmpResEquipNum = nullptr;
    Platform::RectTransform* mTransResSkillIcon = nullptr;
    Platform::Text* mTmpResSkillNum = nullptr;
    Platform::RectTransform* mTransResPetIcon = nullptr;
    Platform::Text* mTmpResPetNum = nullptr;
    Platform::RectTransform* mGGroupItems = nullptr;
    std::vector<ShopGetComps> mShopGetCompsItemList;
    // These two cards stand beside the list, not in it. A loop over mShopGetCompsItemList covers
    // cards 0 to 2 and does not reach them.
    ShopGetComps mShopGetCompsItem_3;
    ShopGetComps mShopGetCompsItem_4;
    UISubShopGiftComps mUISubShopGiftCompsShopPageGift;
    UISubShopPageDayWeekComps mUISubShopPageDayWeekCompsShopPageDayWeek;
    UISubShopSpecialComps mUISubShopSpecialCompsShopPageSpecial;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtntab0 = nullptr;
    UIButtonSuper* mBtntab1 = nullptr;
    UIButtonSuper* mBtntab2 = nullptr;
    UIButtonSuper* mBtntab3 = nullptr;
    Platform::RectTransform* mTransTabSelect = nullptr;
    Platform::Text* mTmpTabSelect = nullptr;
    Game::RedPointComps mRedPointCompstabGetadRedPoint;
    Game::RedPointComps mRedPointCompstabDayRedPoint;
    Game::RedPointComps mRedPointCompstabDayadRedPoint;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mAnimRobot", mAnimRobot);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mTransResEquipIcon", mTransResEquipIcon);
        v.Field("mTmpResEquipNum", mTmpResEquipNum);
        v.Field("mTransResSkillIcon", mTransResSkillIcon);
        v.Field("mTmpResSkillNum", mTmpResSkillNum);
        v.Field("mTransResPetIcon", mTransResPetIcon);
        v.Field("mTmpResPetNum", mTmpResPetNum);
        v.Field("mGGroupItems", mGGroupItems);
        v.Field("mShopGetCompsItemList", mShopGetCompsItemList, MachineCount);
        v.Field("mShopGetCompsItem_3", mShopGetCompsItem_3);
        v.Field("mShopGetCompsItem_4", mShopGetCompsItem_4);
        v.Field("mUISubShopGiftCompsShopPageGift", mUISubShopGiftCompsShopPageGift);
        v.Field("mUISubShopPageDayWeekCompsShopPageDayWeek", mUISubShopPageDayWeekCompsShopPageDayWeek);
        v.Field("mUISubShopSpecialCompsShopPageSpecial", mUISubShopSpecialCompsShopPageSpecial);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtntab0", mBtntab0);
        v.Field("mBtntab1", mBtntab1);
        v.Field("mBtntab2", mBtntab2);
        v.Field("mBtntab3", mBtntab3);
        v.Field("mTransTabSelect", mTransTabSelect);
        v.Field("mTmpTabSelect", mTmpTabSelect);
        v.Field("mRedPointCompstabGetadRedPoint", mRedPointCompstabGetadRedPoint);
        v.Field("mRedPointCompstabDayRedPoint", mRedPointCompstabDayRedPoint);
        v.Field("mRedPointCompstabDayadRedPoint", mRedPointCompstabDayadRedPoint);
    }

    // Turns a tab number into its button: 0 gives mBtntab0 and 3 gives mBtntab3, while -1 or 4
    // gives null, so a caller must test the result. The pointers are read at each call, so the
    // answer follows the current layout.
    UIButtonSuper* Tab(int index) const
    {
        const std::array<UIButtonSuper*, 4> tabs = {mBtntab0, mBtntab1, mBtntab2, mBtntab3};
        // The range is tested before the cast, since a negative index would turn into a huge
        // size_t.
        return index >= 0 && index < 4 ? tabs[size_t(index)] : nullptr;
    }
};

// Shows one page at a time by tab and refreshes it piece by piece: cards, locks, counters and ad
// buttons have separate Ref methods, so an event can update one part without rebuilding the page.
class UIShop final : public Platform::UIWindowOf<UIShopComps>
{
public:
    OSTRAND_WINDOW_ROW(UIShop)

    static constexpr int ShopGetItem_Skill = 0;
    // UIShopGet uses the same numbers for the machine it draws from (0 skills, 1 pets, 2 gear), so
    // the order cannot change here alone.
    static constexpr int ShopGetItem_Pet = 1;
    static constexpr int ShopGetItem_Equip = 2;
    static constexpr int ShopGetItem_Toy = 3;
    // PropsTypes, AdTypes and UnlockTypes are parallel: entry i describes the same machine in
    // each. Machine 1, for example, is Pet, ShopPet and PetSummon. ShopGetItem_Toy is 3 and lies
    // past the end, so it must not index them.
    static constexpr std::array<Cfg::PropsType, 3> PropsTypes = {Cfg::PropsType::Skill, Cfg::PropsType::Pet,
                                                                 Cfg::PropsType::Gear};
    static constexpr std::array<Cfg::AdType, 3> AdTypes = {Cfg::AdType::ShopSkill, Cfg::AdType::ShopPet,
                                                           Cfg::AdType::ShopEquip};
    static constexpr std::array<Cfg::SystemUnLockType, 3> UnlockTypes = {
        Cfg::SystemUnLockType::SkillSummon, Cfg::SystemUnLockType::PetSummon, Cfg::SystemUnLockType::GearSummon};
    static constexpr const char* StarAshCellPath = "Assets/Res/Prefabs/UI/UIShop/ItemShopSpecialStarAsh_Item_0.prefab";
    // The gem page's pack pictures, by cell.
    static constexpr std::array<const char*, 6> GemPackIcons = {
        "Assets/Res/Textures/UI/Sub_System_shop/deco_shop_gem_01.png", "Assets/Res/Textures/UI/Sub_System_shop/deco_shop_gem_02.png",
        "Assets/Res/Textures/UI/Sub_System_shop/deco_shop_gem_03.png", "Assets/Res/Textures/UI/Sub_System_shop/deco_shop_gem_04.png",
        "Assets/Res/Textures/UI/Sub_System_shop/deco_shop_gem_05.png", "Assets/Res/Textures/UI/Sub_System_shop/deco_shop_gem_06.png"};
    // The result window is named by a string, so this header does not depend on its class. The
    // compiler will not report a rename of that class here.
    static constexpr const char* UIShopGetName = "Ostrand.UI.UIShopGet";
    // UIShopGet.cpp has a constant with the same name and id; keep the two equal.
    static constexpr int CountTextId = 512001;

    // Prices the two draw buttons of every machine card again.
    void RefBtnGetStatue();
    // The ad draw button of machine i.
    void RefAdBtn(int i);

    int SelectIndex() const { return _selectIndex; }
    // The star-ash cells built so far and whether the build is done (0 not begun, 1 building, 100).
    const std::vector<ItemShopSpecialStarAshComps>& StarAshCells() const { return _starAshCompsList; }
    int StarAshBuildState() const { return _createStarAshStatue; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void Arrange();
    void OnTab(int index);
    void RefPage();
    void RefMachineCards();
    void RefLocks();
    void RefCounters();
    void RefCounter(Cfg::PropsType type);
    void OnAdDraw(int i);
    void OnPaidDraw(int i, bool larger);
    void OnRule(int i);
    void OnExpChange(int type);
    int MachineExp(int i) const;

    void RefGiftPage();
    void StartGiftCountdowns();
    void RefGemPage();
    void RefSpecialPage();
    // The gift, gem and special pages each have their own first-buy button, so the button is a
    // parameter and one method can serve all three.
    void RefFirstBuyButton(UIButtonSuper* button);
    // A member coroutine keeps using this after each suspension, so it must not resume once the
    // window is gone. _buildRoutine keeps a handle through which it can be stopped.
    Platform::Routine BuildStarAsh();
    // The tab number is the code less 10: code 12 means tab 2, the button mBtntab2. Codes outside
    // 10 to 13 have no tab button.
    Platform::Routine PressTabAtFrameEnd(int code);

    int _selectIndex = 0;
    // One exp value per machine, at the same index as PropsTypes, all zero in a new window.
    std::array<int, 3> _orgExps{};
    // StarAshCells() returns a reference to this vector, not a copy. While the build is still
    // adding cells, growth can move the elements, so pointers to single cells must not be kept.
    std::vector<ItemShopSpecialStarAshComps> _starAshCompsList;
    int _createStarAshStatue = 0;
    Platform::RoutineHandle _tabRoutine;
    Platform::RoutineHandle _buildRoutine;
    Platform::ListenerGroup eventGroup;
    bool _giftCountdownsStarted = false;
};

}  // namespace Ostrand::UI
