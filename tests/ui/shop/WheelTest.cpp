// The lucky wheel over a fixture record: spins scripted through the game's random source, its
// buttons tapped through the raycaster, its countdown on the fake clock.
#include "ShopTestSupport.h"

#include <cmath>

#include "config/global/CfgCommon.h"
#include "config/output/CfgAdConfig.h"
#include "core/util/TimeHelper.h"
#include "liveops/FamilyRef.h"
#include "progression/DataMgrOffline.h"
#include "ui/shell/UICommGet.h"
#include "ui/shop/UITurntable.h"

namespace Ostrand::UI::Testing
{
namespace
{

using Cfg::PropsType;

class WheelTest : public ShopDrawTest
{
protected:
    static Cfg::Global::CfgCommon& Common() { return const_cast<Cfg::Global::CfgCommon&>(Cfg::Global::TbCommon::Instance()->Data()); }
    static Cfg::Output::CfgAdConfig& FreeAd()
    {
        return const_cast<Cfg::Output::CfgAdConfig&>(
            *Cfg::Output::TbAdConfig::Instance()->GetByAdType(Cfg::AdType::LotteryTurntable));
    }
    // The draw that lands on slot i: the running sum of the weights before it, plus one.
    static int DrawFor(int slot)
    {
        int r = 1;
        for (int i = 0; i < slot; ++i)
            r += Common().TurnTable[size_t(i)].Possibility;
        return r;
    }
    void Press(UIButtonSuper* button)
    {
        Tap(button->GetGameObject());
        Frame();
    }
    // Until the reward popup is up and the blocker gone.
    bool SpinEnds(UITurntable& wheel)
    {
        return FramesUntil(
            [&]
            {
                const UICommGet* popup = Stack().GetWindow<UICommGet>();
                return popup != nullptr && !popup->Drops().empty() && !Shown(wheel.Comps.mOBtnFull);
            },
            60 * 10);
    }
    void ClosePopup()
    {
        UICommGet* popup = Stack().GetWindow<UICommGet>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return Shown(popup->Comps.mBtngetReward); }, 300));
        Press(popup->Comps.mBtngetReward);
        Frames(30);
    }
};

// A paid spin picks by weight, grants before the wheel stops, turns 1440 - 45 i degrees and shows
// the slot's reward; the price label turns red one short of the price.
TEST_F(WheelTest, PaidSpinPicksGrantsAndTurnsToTheSlot)
{
    const Cfg::Item price = Common().AdTurntableProp;
    const int gemSlot = 1;
    ASSERT_EQ(Props(PropsType::Gem).Id, Common().TurnTable[gemSlot].DropsId);
    Hold(PropsType::Gem, price.Num.ToInt32() - 1);
    UITurntable* wheel = Open<UITurntable>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->Comps.mTmpPropNum->GetColor().g, 0) << "red";
    Press(wheel->Comps.mBtnadturn);
    EXPECT_EQ(wheel->RewardPropIndex(), -1) << "too few gems: no spin";
    EXPECT_FALSE(Shown(wheel->Comps.mOBtnFull));

    Hold(PropsType::Gem, price.Num.ToInt32());
    Press(wheel->Comps.mBtnclose);
    Frames(30);
    wheel = Open<UITurntable>();
    EXPECT_EQ(wheel->Comps.mTmpPropNum->GetColor().g, 1) << "white";
    m_Random.PushInt(DrawFor(gemSlot));
    Press(wheel->Comps.mBtnadturn);
    EXPECT_EQ(wheel->RewardPropIndex(), gemSlot);
    EXPECT_TRUE(Shown(wheel->Comps.mOBtnFull));
    EXPECT_EQ(Held(PropsType::Gem), Common().TurnTable[gemSlot].Num) << "price spent, reward granted at once";
    EXPECT_EQ(Tap(wheel->Comps.mBtnadturn->GetGameObject()), &wheel->Comps.mOBtnFull->GetGameObject())
        << "the blocker takes the taps while the wheel turns";
    ASSERT_TRUE(SpinEnds(*wheel));
    const float z = wheel->Comps.mTransTurntablePanel->GetTransform().LocalEulerAngles().z;
    EXPECT_NEAR(std::fmod(z - (1440 - 45 * gemSlot), 360.0f), 0, 0.01f) << z;
    EXPECT_EQ(Stack().GetWindow<UICommGet>()->Drops().front().second, Common().TurnTable[gemSlot].Num);
}

// The free spins of the day: the count left, the wait between spins counting down on the button
// (also while the window is closed), and the grey button once they are used up. The idle-gold slot
// grants hours of the current idle rate.
TEST_F(WheelTest, FreeSpinsCountDownAndRunOut)
{
    FreeAd().DayFreeCnt = 2;
    FreeAd().AdTime = 10;
    int idleSlot = -1;
    for (size_t i = 0; i < Common().TurnTable.size(); ++i)
        if (Props(PropsType::IdleGold).Id == Common().TurnTable[i].DropsId)
            idleSlot = int(i);
    ASSERT_GE(idleSlot, 0) << "the default wheel has an idle-gold slot";
    const Cfg::Drops& idle = Common().TurnTable[size_t(idleSlot)];

    UITurntable* wheel = Open<UITurntable>();
    ASSERT_NE(wheel, nullptr);
    const auto& slot = wheel->Comps.mTurntableCompspieceList[size_t(idleSlot)];
    EXPECT_EQ(slot.mTmpnum->GetText(), "x" + idle.Num.ToString() + Game::TimeHelper::GetLanguageHours());
    static Game::FamilyRef<Game::DataMgrOffline> offline;
    const Platform::BigInteger gold = idle.Num * Platform::BigInteger(60) * offline.Get()->GetOfflineMinuteCoin();
    EXPECT_EQ(wheel->CacheOfflineNum(), gold);
    EXPECT_EQ(wheel->Comps.mTmpleftCnt->GetText(), "剩余次数：2次");
    EXPECT_EQ(wheel->Comps.mTmpBtnTurnFreeTxt->GetText(), "免费抽奖");

    const Platform::BigInteger goldBefore = Held(PropsType::Gold);
    m_Random.PushInt(DrawFor(idleSlot));
    Press(wheel->Comps.mBtnturn);
    EXPECT_EQ(Held(PropsType::Gold), goldBefore + gold);
    ASSERT_TRUE(SpinEnds(*wheel));
    ClosePopup();
    EXPECT_EQ(wheel->Comps.mTmpleftCnt->GetText(), "剩余次数：1次");
    EXPECT_FALSE(wheel->Comps.mBtnturn->Interactable());

    // The countdown goes on with the window closed and refreshes it when it ends.
    Press(wheel->Comps.mBtnclose);
    Frames(30);
    ASSERT_EQ(Stack().GetWindow<UITurntable>(), nullptr);
    Seconds(15);
    EXPECT_TRUE(wheel->Comps.mBtnturn->Interactable());
    EXPECT_EQ(wheel->Comps.mTmpBtnTurnFreeTxt->GetText(), "免费抽奖");

    wheel = Open<UITurntable>();
    m_Random.PushInt(DrawFor(0));
    Press(wheel->Comps.mBtnturn);
    ASSERT_TRUE(SpinEnds(*wheel));
    ClosePopup();
    EXPECT_EQ(wheel->Comps.mTmpleftCnt->GetText(), "剩余次数：0次");
    EXPECT_TRUE(Shown(wheel->Comps.mTransturnFreeGray));
    EXPECT_FALSE(wheel->Comps.mBtnturn->Interactable());
}

// A wheel without a weight never spins: nothing is spent or counted and no blocker stays up.
TEST_F(WheelTest, AWheelWithoutWeightsDoesNotSpin)
{
    for (Cfg::Drops& drop : Common().TurnTable)
        drop.Possibility = 0;
    Hold(PropsType::Gem, 1000);
    UITurntable* wheel = Open<UITurntable>();
    ASSERT_NE(wheel, nullptr);
    Press(wheel->Comps.mBtnturn);
    Press(wheel->Comps.mBtnadturn);
    EXPECT_FALSE(Shown(wheel->Comps.mOBtnFull));
    EXPECT_EQ(Held(PropsType::Gem), Platform::BigInteger(1000));
    EXPECT_EQ(wheel->Comps.mTmpleftCnt->GetText(), "剩余次数：1次");
    EXPECT_EQ(Logged("UITurntable: no slot has a weight"), 2);
}

}  // namespace
}  // namespace Ostrand::UI::Testing
