// The prop tooltip over the default data: what it shows for a prop or a chest that rolls from its
// drop list, where the bubble stands against the anchor and the top of the screen, and how it goes.
#include "WindowFixture.h"

#include "../platform/CapturedLog.h"
#include "config/global/CfgProps.h"
#include "ui/shell/UIBoxResTip.h"
#include "ui/shell/UniWindowHelper.h"

#include <algorithm>

namespace Ostrand::UI::Testing
{
namespace
{

using Platform::Testing::CapturedLog;

constexpr int Gold = 1;
constexpr int DropChest = 1501;  // activity chest 1: rolls from a list of three drops

class PropTooltipTest : public WindowTest
{
protected:
    static const Cfg::Global::CfgProps& Props(int id) { return *Cfg::Global::TbProps::Instance()->GetOrDefault(id); }

    UIBoxResTip* OpenTip(Platform::Vector2 anchor, const Cfg::Global::CfgProps& props, float height = 0)
    {
        return Open<UIBoxResTip>(Platform::UserData{anchor, &props, height});
    }
    BoxTipComps& Box(UIBoxResTip& tip) { return tip.Comps.mBoxTipCompsSubBoxTip; }
    static bool Shown(const Platform::Component* node) { return node->GetGameObject().ActiveSelf(); }
};

TEST_F(PropTooltipTest, APropShowsItsNameIconAndDescription)
{
    UIBoxResTip* tip = OpenTip({0, 0}, Props(Gold));
    ASSERT_NE(tip, nullptr);
    BoxTipComps& box = Box(*tip);
    EXPECT_EQ(box.mTmptitle->GetText(), Game::L10nHelper::GetLanguage(Props(Gold).Name));
    EXPECT_TRUE(Shown(box.mTmpContent));
    EXPECT_EQ(box.mTmpContent->GetText(), Game::L10nHelper::GetLanguage(Props(Gold).Desc));
    EXPECT_FALSE(Shown(box.mTranslayout));
}

TEST_F(PropTooltipTest, AChestThatRollsFromItsListShowsItsDropsAndADropCellOpensItsInformation)
{
    UIBoxResTip* tip = OpenTip({0, 0}, Props(DropChest));
    ASSERT_NE(tip, nullptr);
    BoxTipComps& box = Box(*tip);
    EXPECT_TRUE(Shown(box.mTranslayout));
    EXPECT_FALSE(Shown(box.mTmpContent));
    ASSERT_EQ(box.mItemBoxPropIconNumCompsPropsList.size(), 3u);
    for (ItemBoxPropIconNumComps& cell : box.mItemBoxPropIconNumCompsPropsList)
    {
        EXPECT_TRUE(cell.mGameObject->ActiveSelf());
        EXPECT_EQ(cell.mTmpNum->GetText().rfind("x", 0), 0u) << cell.mTmpNum->GetText();
    }
    // The first drop is gold, which has no information window: the shop's opener only logs it.
    CapturedLog log;
    Seconds(0.3);  // the bubble's pop
    Tap(box.mItemBoxPropIconNumCompsPropsList[0].mPropCompsItemProp.mBtnEquip->GetGameObject());
    Frame();
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "不存在的类型 = Gold"));
}

TEST_F(PropTooltipTest, AChestWithoutItsRowIsLoggedAndShowsItsDescription)
{
    Cfg::Global::CfgProps lost = Props(DropChest);
    lost.Index = 9999;
    CapturedLog log;
    UIBoxResTip* tip = OpenTip({0, 0}, lost);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogType::Error, "TbActivityChest lacks"));
    EXPECT_TRUE(Shown(Box(*tip).mTmpContent));
    EXPECT_FALSE(Shown(Box(*tip).mTranslayout));
}

// The bubble stands on the anchor with the arrow under it, its x clamped so the arrow can still
// point at the anchor; where it would pass the top marker it hangs below, lowered by the anchor's
// height, with the upper arrow.
TEST_F(PropTooltipTest, TheBubbleStandsOnTheAnchorOrHangsBelowItNearTheTop)
{
    struct Case
    {
        Platform::Vector2 anchor;
        float height;
        bool below;
    };
    const Case cases[] = {
        {{0, 0}, 0, false},
        {{1000, -200}, 0, false},  // far right: clamped
        {{-1000, 100}, 0, false},  // far left
        {{200, 800}, 50, true},    // near the top
        {{200, 800}, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.anchor.x << ", " << c.anchor.y << " height " << c.height);
        UIBoxResTip* tip = OpenTip(c.anchor, Props(Gold), c.height);
        ASSERT_NE(tip, nullptr);
        BoxTipComps& box = Box(*tip);
        const Platform::Vector2 size = box.mTransroot->Size();
        const float x = std::clamp(c.anchor.x, -size.x / 2, size.x / 2);
        const float top = size.y + UIBoxResTip::TopMargin + c.anchor.y;
        ASSERT_EQ(top > tip->Comps.mTransTopFlag->LocalPosition().y, c.below) << "the case names the wrong side";
        const Platform::Vector3 at = box.mTransroot->LocalPosition();
        EXPECT_FLOAT_EQ(at.x, x);
        EXPECT_FLOAT_EQ(at.y, c.below ? c.anchor.y - size.y - c.height : c.anchor.y);
        EXPECT_EQ(Shown(box.mTransArrow), !c.below);
        EXPECT_EQ(Shown(box.mTransArrow2), c.below);
        EXPECT_FLOAT_EQ(box.mTransArrow->LocalPosition().x, c.anchor.x - x);
        EXPECT_FLOAT_EQ(box.mTransArrow2->LocalPosition().x, c.anchor.x - x);
        UniWindowHelper::CloseWindow<UIBoxResTip>();
        Frame();
    }
}

TEST_F(PropTooltipTest, ATapOrADragOnTheBackdropClosesIt)
{
    for (bool drag : {false, true})
    {
        SCOPED_TRACE(drag ? "drag" : "tap");
        UIBoxResTip* tip = OpenTip({0, 0}, Props(Gold));
        ASSERT_NE(tip, nullptr);
        Seconds(0.3);
        // A corner of the backdrop, away from the bubble.
        const Platform::Vector2 corner{40, 40};
        if (drag)
        {
            Pointer().Drag(corner, {300, 300});
        }
        else
        {
            Pointer().Tap(corner);
        }
        Frame();
        EXPECT_FALSE(Stack().HasWindow<UIBoxResTip>());
    }
}

}  // namespace
}  // namespace Ostrand::UI::Testing
