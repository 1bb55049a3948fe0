// The leader help: its first two tip rows appear half a second apart, hidden again at each close.

#include "../WindowFixture.h"
#include "ui/hero/UILeaderHelp.h"

namespace Ostrand::UI::Testing
{

class LeaderHelpTest : public WindowTest
{
};

TEST_F(LeaderHelpTest, TheFirstTwoRowsAppearOneAfterAnotherOnEveryOpen)
{
    for (int round = 0; round < 2; ++round)
    {
        UILeaderHelp* help = Open<UILeaderHelp>();
        ASSERT_NE(help, nullptr);
        auto& rows = help->Comps.mHelpTipsCompsTipsList;
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_TRUE(rows[0].mGameObject->ActiveSelf());
        EXPECT_FALSE(rows[1].mGameObject->ActiveSelf());
        EXPECT_TRUE(rows[2].mGameObject->ActiveSelf());  // as the layout has it
        Seconds(0.55);
        EXPECT_TRUE(rows[1].mGameObject->ActiveSelf());
        Tap(help->Comps.mBtnClose->GetGameObject());
        Frame();
        EXPECT_FALSE(Stack().HasWindow<UILeaderHelp>());
        EXPECT_FALSE(rows[0].mGameObject->ActiveSelf());
        EXPECT_FALSE(rows[1].mGameObject->ActiveSelf());
    }
}

}  // namespace Ostrand::UI::Testing
