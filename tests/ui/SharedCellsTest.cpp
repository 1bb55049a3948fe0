// The shared cells over the default data, on a built layout: shard bar, count cell, badge and lock
// marks, reward cell and player head.
#include "WindowFixture.h"

#include <string>
#include <vector>

#include "core/util/BigIntegerFormatter.h"
#include "ui/shell/ItemPropNumComps.h"
#include "ui/shell/PlayerHeadComps.h"
#include "ui/shell/PropEquipCompsExt.h"
#include "ui/shell/RewardPropComps.h"
#include "ui/shell/UIHelper.h"

namespace Ostrand::UI::Testing
{

// Fields of the probe window below. Each cell under test is one field here, so SharedCellsTest
// opens a single window and reaches its cells through probe->Comps without a game screen around
// them.
struct CellsProbeComps
{
    Platform::RectTransform* mTransroot = nullptr;
    PropComps mPropCompsItem;
    ItemPropNumComps mItemPropNumCompsCount;
    RewardPropComps mRewardPropCompsReward;
    PlayerHeadComps mPlayerHeadCompsHead;
    // Passes each field together with its own name as text. A new cell has to be added both as a
    // field and here, or a visitor won't see it.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mPropCompsItem", mPropCompsItem);
        v.Field("mItemPropNumCompsCount", mItemPropNumCompsCount);
        v.Field("mRewardPropCompsReward", mRewardPropCompsReward);
        v.Field("mPlayerHeadCompsHead", mPlayerHeadCompsHead);
    }
};

class CellsProbe final : public Platform::UIWindowOf<CellsProbeComps>
{
public:
    static constexpr int Layer = 10000;
    static constexpr bool FullScreen = false;
};

class SharedCellsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // The order matters: the base fixture comes first, then the type is registered, then
        // opened. A failed ASSERT in SetUp also keeps the test body from running, so the tests can
        // use probe without a null check.
        WindowTest::SetUp();
        Stack().Register<CellsProbe>();
        probe = Open<CellsProbe>();
        ASSERT_NE(probe, nullptr);
    }
    // Reads the node's own flag and ignores its parents, so a mark counts as shown even inside a
    // hidden badge. The node must not be null.
    static bool Shown(const Platform::RectTransform* node) { return node->GetGameObject().ActiveSelf(); }
    // Child nodes a real layout gives the count cell: frames in rarity order, kind marks by name.
    static void AddChildren(Platform::RectTransform& parent, const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
        {
            Platform::GameObject::CreateUI(name, &parent.GetTransform());
        }
    }
    // Frames and kind marks are switched by scale, not by activation: 0 means hidden. Tests read x
    // at a child index, which is the position of the name in the list given to AddChildren.
    static float ScaleOf(Platform::RectTransform& parent, size_t child)
    {
        return parent.GetChild(child).LocalScale().x;
    }

    CellsProbe* probe = nullptr;
};

TEST_F(SharedCellsTest, TheShardBarFollowsTheCostBandOfTheNextLevel)
{
    // One row holds the inputs and the expected look. With a full width of 92, level 5 and 1 shard
    // look up level 6, cost 2, and give 92 * 1/2 = 46. Three shards cover the cost, so the normal
    // bar drops to 0 and the upgrade bar takes the full 92.
    struct Case
    {
        int level;
        int num;
        bool own;
        const char* level_text;
        const char* progress;
        float bar;
        float upgrade;
        bool arrow;
    };
    // Bands of the default data: [2, 11) 2, [11, 31) 5, [31, 61) 10, [61, 101) 20.
    const std::vector<Case> cases = {
        {5, 1, true, "Lv.5", "1/2", 46, 0, false},
        {5, 3, true, "Lv.5", "3/2", 0, 92, true},
        {99, 10, true, "Lv.99", "10/20", 46, 0, false},
        {0, 5, true, "Lv.0", "5/20", 23, 0, false},  // level 1 is in no band: the last row prices it
        {100, 0, true, "Lv.100", "Max", 92, 0, false},
        {5, 1, false, "", "1/2", 46, 0, false},
    };
    PropComps& cell = probe->Comps.mPropCompsItem;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " num " << c.num);
        // Sets the arrow to the opposite of the expected state first. SetLevelData then has to
        // write it in both directions, and a value left by the previous row can't pass.
        PropEquipCompsExt::SwitchUpgradeArrow(cell, !c.arrow);
        PropEquipCompsExt::SetLevelData(cell, c.own, c.level, c.num);
        EXPECT_EQ(cell.mTmplv->GetText(), c.level_text);
        EXPECT_EQ(cell.mTmplvProgress->GetText(), c.progress);
        EXPECT_FLOAT_EQ(cell.mRectbar1->SizeDelta().x, c.bar);
        EXPECT_FLOAT_EQ(cell.mRectbarUpgradle->SizeDelta().x, c.upgrade);
        // The fill changes the width alone; the height has to stay 19 in all rows, also where the
        // width is 0.
        EXPECT_FLOAT_EQ(cell.mRectbar1->SizeDelta().y, 19);
        EXPECT_EQ(Shown(cell.mTransarrow), c.arrow);
    }
}

TEST_F(SharedCellsTest, APropCellShowsOwnedUseAndLockMarks)
{
    PropComps& cell = probe->Comps.mPropCompsItem;
    // Not owned: the mask is shown through its scale while the lock is shown through its active
    // flag, so the two are checked in different ways.
    PropEquipCompsExt::InitData(cell, false, false, Cfg::RarityType::Epic, 1, 0);
    EXPECT_EQ(cell.mTransmask->LocalScale().x, 1);
    EXPECT_TRUE(Shown(cell.mTranslock));
    PropEquipCompsExt::SetUsingTgl(cell, false);
    EXPECT_FALSE(cell.mOBtnUp->GetGameObject().ActiveSelf()) << "a locked item has no equip button";

    // The same cell is filled again as owned and in use, which must undo the mask and lock from
    // the first call as well as add the use tip and fade the icon to 0.7.
    PropEquipCompsExt::InitData(cell, true, true, Cfg::RarityType::Epic, 1, 0);
    EXPECT_EQ(cell.mTransmask->LocalScale().x, 0);
    EXPECT_FALSE(Shown(cell.mTranslock));
    EXPECT_TRUE(Shown(cell.mTranstipUse));
    EXPECT_FLOAT_EQ(cell.mImgicon->GetColor().a, 0.7f);
    PropEquipCompsExt::SetUsingTgl(cell, true);
    EXPECT_TRUE(cell.mOBtnDown->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cell.mOBtnUp->GetGameObject().ActiveSelf());

    // The two flags are separate: the first shows the lock tips at all, the second says the item
    // can be unlocked now. With both set, the pay route lights its mark on the badge and its
    // background in the tips.
    PropEquipCompsExt::SetUnLockTips(cell, true, true, Cfg::LockType::Pay);
    EXPECT_TRUE(Shown(cell.mRedPointCompsRedPoint.mTransIap));
    EXPECT_FALSE(Shown(cell.mRedPointCompsRedPoint.mTransRed));
    EXPECT_TRUE(Shown(cell.mLockTipsCompsLockTips.mTransIapbg));
    EXPECT_FALSE(Shown(cell.mLockTipsCompsLockTips.mTransAdbg));
    PropEquipCompsExt::SetUnLockTips(cell, true, false, Cfg::LockType::Pay);
    EXPECT_TRUE(cell.mLockTipsCompsLockTips.mGameObject->ActiveSelf());
    EXPECT_FALSE(Shown(cell.mLockTipsCompsLockTips.mTransIapbg)) << "no route background while it cannot unlock";
    // With the first flag off, the badge and the tips are hidden as whole objects, whatever the
    // lock type.
    PropEquipCompsExt::SetUnLockTips(cell, false, false, Cfg::LockType::Pay);
    EXPECT_FALSE(cell.mRedPointCompsRedPoint.mGameObject->ActiveSelf());
    EXPECT_FALSE(cell.mLockTipsCompsLockTips.mGameObject->ActiveSelf());
}

TEST_F(SharedCellsTest, ABadgeShowsOneMarkAndALockOfNoKindChangesNothing)
{
    Game::RedPointComps& badge = probe->Comps.mPropCompsItem.mRedPointCompsRedPoint;
    // With true as second argument a RedDot request lights the arrow in place of the red dot.
    badge.Show(Game::RedDotType::RedDot, true);
    EXPECT_TRUE(Shown(badge.mTransArrow));
    EXPECT_FALSE(Shown(badge.mTransRed));
    // None must leave both the badge and its current mark alone; Package then replaces the arrow
    // with the shop mark, so two marks are not lit together.
    badge.SetUnLockTips(true, Cfg::LockType::None);
    EXPECT_TRUE(badge.mGameObject->ActiveSelf());
    EXPECT_TRUE(Shown(badge.mTransArrow));
    badge.SetUnLockTips(true, Cfg::LockType::Package);
    EXPECT_TRUE(Shown(badge.mTransShop));
    EXPECT_FALSE(Shown(badge.mTransArrow));
    // Hide clears the mark itself as well as the badge object. Shown reads the node's own flag, so
    // the shop check would fail if the parent alone were switched off.
    badge.Hide();
    EXPECT_FALSE(badge.mGameObject->ActiveSelf());
    EXPECT_FALSE(Shown(badge.mTransShop));
    badge.SetUnLockTips(true, Cfg::LockType::None);
    EXPECT_FALSE(badge.mGameObject->ActiveSelf()) << "None leaves a hidden badge hidden";
}

TEST_F(SharedCellsTest, TheCountCellWritesAmountsFramesAndKindMarks)
{
    ItemPropNumComps& cell = probe->Comps.mItemPropNumCompsCount;
    // The order of the names sets the child indexes used below: Rare is child 2 and Gem is child
    // 1.
    AddChildren(*cell.mTransquaily, {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic", "Exotic"});
    AddChildren(*cell.mTranssmallEquipIcon, {"Weapon", "Gem", "IdleGold"});
    struct Case
    {
        int id;
        long long num;
        bool changeNum;
        std::string text;
    };
    // Amounts are written in full up to 99999 and shortened from 100000 on. The hour suffix needs
    // both prop 30 and changeNum: prop 30 without the flag, or prop 1 with it, reads "x5".
    const std::vector<Case> cases = {
        {2, 99999, false, "x99999"},
        {2, 100000, false, "x" + Game::BigIntegerFormatter::AAFormat(Platform::BigInteger(100000))},
        {30, 5, true, "5h"},
        {30, 5, false, "x5"},
        {1, 5, true, "x5"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        cell.Init(c.id, Platform::BigInteger(c.num), false, c.changeNum);
        EXPECT_EQ(cell.mTmpNum->GetText(), c.text);
    }
    // The expected text of this row is built with the same formatter the cell may use, so the
    // literal here pins the real result; otherwise a change in the formatter would go unnoticed.
    EXPECT_EQ(cases[1].text, "x100A");

    cell.Init(2, Platform::BigInteger(1));  // Gem: rare
    EXPECT_EQ(ScaleOf(*cell.mTransquaily, 2), 1);
    EXPECT_EQ(ScaleOf(*cell.mTransquaily, 0), 0);
    EXPECT_FLOAT_EQ(ScaleOf(*cell.mTranssmallEquipIcon, 1), 0.3f);
    // The mark has 0.3 in x but 0 in z, so a uniform scale of 0.3 would fail here.
    EXPECT_EQ(cell.mTranssmallEquipIcon->GetChild(1).LocalScale().z, 0);
    EXPECT_EQ(ScaleOf(*cell.mTranssmallEquipIcon, 0), 0);

    cell.Init(999999, Platform::BigInteger(7));
    EXPECT_EQ(cell.mTmpNum->GetText(), "x1") << "a prop the table lacks leaves the cell as it was";
}

TEST_F(SharedCellsTest, ARarityWithoutItsFrameIndexesNothing)
{
    ItemPropNumComps& cell = probe->Comps.mItemPropNumCompsCount;
    AddChildren(*cell.mTransquaily, {"Common", "Uncommon"});
    // Rare would be child 2, but there are just children 0 and 1. The amount must still be written
    // and both existing frames end at scale 0, with no neighbour lit as a substitute.
    cell.Init(2, Platform::BigInteger(3));  // rare: a third frame the layout lacks
    EXPECT_EQ(cell.mTmpNum->GetText(), "x3");
    EXPECT_EQ(ScaleOf(*cell.mTransquaily, 0), 0);
    EXPECT_EQ(ScaleOf(*cell.mTransquaily, 1), 0);
}

TEST_F(SharedCellsTest, TheRewardCellShowsItsPropMarksAndTakesItsClick)
{
    RewardPropComps& cell = probe->Comps.mRewardPropCompsReward;
    const auto* idleGold = Cfg::Global::TbProps::Instance()->GetOrDefault(30);
    ASSERT_NE(idleGold, nullptr);
    // SetProp has two forms that format differently: given the table row, prop 30 reads "4h";
    // given the id, it reads "4". The unknown id after them must return early, so the text stays
    // "4" and not "9".
    cell.SetProp(*idleGold, 4, false);
    EXPECT_EQ(cell.mTmpNum->GetText(), "4h");
    cell.SetProp(30, 4, false);
    EXPECT_EQ(cell.mTmpNum->GetText(), "4") << "by id the amount stays a plain number";
    cell.SetProp(999999, 9, false);
    EXPECT_EQ(cell.mTmpNum->GetText(), "4");

    // The flag swaps two looks: true lights mTranslightSp and the red dot and hides mTransRec,
    // false does the reverse for mTranslightSp and mTransRec.
    cell.SetRec(true);
    EXPECT_TRUE(Shown(cell.mTranslightSp));
    EXPECT_TRUE(Shown(cell.mRedPointCompsRedPoint.mTransRed));
    EXPECT_FALSE(Shown(cell.mTransRec));
    cell.SetRec(false);
    EXPECT_TRUE(Shown(cell.mTransRec));
    EXPECT_FALSE(Shown(cell.mTranslightSp));
    // Filling the cell again clears the mTransRec mark that SetRec(false) left, so a reused cell
    // doesn't carry the state of its previous prop.
    cell.SetProp(30, 4, true);
    EXPECT_FALSE(Shown(cell.mTransRec));
    EXPECT_FALSE(Shown(cell.mTranslock));

    int first = 0, second = 0;
    // SetClick replaces the handler and doesn't add to it. One tap therefore gives first 0 and
    // second 1; stacked handlers would run both.
    cell.SetClick([&] { ++first; });
    cell.SetClick([&] { ++second; });
    Tap(cell.mOBtnroot->GetGameObject());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SharedCellsTest, ThePlayerHeadShowsHeadAndFrameIcons)
{
    PlayerHeadComps& head = probe->Comps.mPlayerHeadCompsHead;
    UIHelper::RefreshShowHead(head, 5301, 5401);
    // The icons arrive some frames after the call, so the test waits until both sprites are set
    // before it reads their paths.
    ASSERT_TRUE(FramesUntil([&] { return head.mImgHead->GetSprite() && head.mImgHeadBox->GetSprite(); }));
    EXPECT_EQ(head.mImgHead->GetSprite()->Path, "Assets/Res/Textures/Icon/Props/Head_1.png");
    EXPECT_EQ(head.mImgHeadBox->GetSprite()->Path, "Assets/Res/Textures/Icon/Props/HeadBox_1.png");
    EXPECT_TRUE(head.mImgHeadBox->Enabled());

    // Id 0 is handled differently for the two images: the head keeps its last sprite while the
    // frame image is disabled.
    UIHelper::RefreshShowHead(head, 0, 0);
    // An unchanged sprite gives no condition to wait for, so a few frames pass to let a late load
    // show itself.
    Frames(5);
    EXPECT_EQ(head.mImgHead->GetSprite()->Path, "Assets/Res/Textures/Icon/Props/Head_1.png");
    EXPECT_FALSE(head.mImgHeadBox->Enabled());
}

}  // namespace Ostrand::UI::Testing
