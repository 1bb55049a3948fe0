// The leader reward info popup and the first-buy preview over a fixture record: what they show of
// a leader, their buttons by the first-buy answers, and their taps through the raycaster.
#include <gtest/gtest.h>

#include "../WindowFixture.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgSkill.h"
#include "config/global/CfgCommon.h"
#include "core/l10n/L10nHelper.h"
#include "liveops/GoodsMgr.h"
#include "platform/Format.h"
#include "ui/shop/UIPassCardLeaderInfo.h"
#include "ui/shop/UIShopRreview.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;

// Opens the two leader windows on one default-data leader and compares their texts, sprite paths
// and active flags with the config rows that the tests read for themselves. Leader() supplies the
// row, and both windows take its id as their opening argument. Sprites can arrive some frames
// after a window opens, so their paths are read only after a FramesUntil wait. Windows close by a
// tap on their own button, and the stack is then asked for them again.
class ShopLeaderWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_Engine->Singletons().CreateSingleton<Game::GoodsMgr>();
    }
    // A leader with effects and a skill from the default data.
    static const Cfg::Battle::CfgLeader* Leader()
    {
        // Takes the first row in table order that has at least one effect and a skill id that
        // resolves. Null means that no row qualifies, so callers assert before using it.
        for (const Cfg::Battle::CfgLeader* row : Cfg::Battle::TbLeader::Instance()->DataList())
        {
            if (!row->Effects.empty() && Cfg::Battle::TbSkill::Instance()->GetOrDefault(row->Skill) != nullptr)
            {
                return row;
            }
        }
        return nullptr;
    }
    // Reads the node's own flag, so a hidden parent does not make this false.
    static bool Shown(const Platform::Component* node) { return node->GetGameObject().ActiveSelf(); }
    static std::string SpritePath(const Platform::Image& image)
    {
        // An unset sprite gives an empty path, so the comparison fails instead of dereferencing
        // null.
        return image.GetSprite() != nullptr ? image.GetSprite()->Path : "";
    }
};

TEST_F(ShopLeaderWindowsTest, TheLeaderInfoShowsItsLeaderWithEveryEffectUnlockedAndCloses)
{
    const Cfg::Battle::CfgLeader* leader = Leader();
    ASSERT_NE(leader, nullptr) << "the default data has no leader with effects and a skill";
    // A new account owns no leader: the preview still shows every effect unlocked.
    UIPassCardLeaderInfo* info = Open<UIPassCardLeaderInfo>(Platform::UserData{leader->Id});
    ASSERT_NE(info, nullptr);
    const UIPassCardLeaderInfoComps& comps = info->Comps;
    ASSERT_TRUE(FramesUntil([&] { return comps.mImgQuality->GetSprite() && comps.mImgRole->GetSprite(); }, 30));
    EXPECT_EQ(comps.mTmpName->GetText(), Game::L10nHelper::GetLanguage(leader->Name));
    // The path is spelled out here, while the preview test takes it from QualityPath.
    EXPECT_EQ(SpritePath(*comps.mImgQuality), "Assets/Res/Textures/UI/Common/icon_grade_" +
                                                   Cfg::EnumToString(leader->Quality) + ".png");
    EXPECT_EQ(SpritePath(*comps.mImgRole), leader->IconPath);

    const LeaderSkillInfoComps& block = comps.mLeaderSkillInfoCompsSkillInfo;
    // The lookup cannot give null here, because Leader() returns only rows whose skill resolves.
    const Cfg::Battle::CfgSkill& skill = *Cfg::Battle::TbSkill::Instance()->GetOrDefault(leader->Skill);
    EXPECT_EQ(block.mTmpSkillName->GetText(), Game::L10nHelper::GetLanguage(skill.Name));
    EXPECT_EQ(block.mTmpSkillDesc->GetText(), Game::L10nHelper::GetLanguage(skill.Des));
    EXPECT_EQ(block.mTmpSkillUnlockLevel->GetText(),
              Game::L10nHelper::GetLanguage(10001) +
                  std::to_string(Cfg::Global::TbCommon::Instance()->Data().LeaderSkillUnlockLevel));
    EXPECT_FALSE(Shown(block.mTransUnlockTips));
    EXPECT_FALSE(Shown(block.mTransSkillTips));
    // Bounded by both lists: with 3 effects and 5 cells, cells 0 to 2 are checked.
    for (size_t i = 0; i < leader->Effects.size() && i < block.mSlimeEffectCompsEffList.size(); ++i)
    {
        SCOPED_TRACE(i);
        const SlimeEffectComps& cell = block.mSlimeEffectCompsEffList[i];
        EXPECT_TRUE(cell.mImgIcon->GetGameObject().ActiveSelf());
        EXPECT_FALSE(cell.mImgGrayIcon->GetGameObject().ActiveSelf());
        EXPECT_FALSE(cell.mTmpLevel->GetGameObject().ActiveSelf());
        EXPECT_TRUE(Shown(cell.mTransActiveBg));
    }

    ASSERT_NE(Tap(info->Comps.mBtnClose->GetGameObject()), nullptr);
    Frames(2);
    EXPECT_EQ(Stack().GetWindow<UIPassCardLeaderInfo>(), nullptr);
}

TEST_F(ShopLeaderWindowsTest, ThePreviewsButtonsFollowTheFirstBuyAnswers)
{
    const Cfg::Battle::CfgLeader* leader = Leader();
    ASSERT_NE(leader, nullptr);
    UIShopRreview* preview = Open<UIShopRreview>(Platform::UserData{leader->Id});
    ASSERT_NE(preview, nullptr);
    Frame();
    const UIShopRreviewComps& comps = preview->Comps;
    EXPECT_EQ(comps.mTmpName->GetText(), Game::L10nHelper::GetLanguage(leader->Name));
    ASSERT_TRUE(FramesUntil([&] { return comps.mImgQuality->GetSprite() != nullptr; }, 30));
    EXPECT_EQ(SpritePath(*comps.mImgQuality), UIPassCardLeaderInfo::QualityPath(leader->Quality));

    // A claimable look shows the highlighted button together with its tip, and a gray look shows
    // the gray button together with its lock, so each pair shares one flag.
    const auto expect = [&](bool claim, bool gray, bool close)
    {
        EXPECT_EQ(comps.mBtnHight->GetGameObject().ActiveSelf(), claim);
        EXPECT_EQ(comps.mTmptip->GetGameObject().ActiveSelf(), claim);
        EXPECT_EQ(Shown(comps.mTransbtnGray), gray);
        EXPECT_EQ(Shown(comps.mTransbtnLockIcon), gray);
        EXPECT_EQ(comps.mBtnClose->GetGameObject().ActiveSelf(), close);
    };
    {
        SCOPED_TRACE("as opened: the goods manager's answers, owned and not claimable");
        expect(false, true, true);
    }
    struct Case
    {
        bool owned;
        bool claimable;
        bool claim, gray, close;
    };
    // The rows follow claim = !owned, gray = !claimable and close = owned or !claimable. For
    // {false, false} that gives true, true, true. The fourth combination, owned and not claimable,
    // is the opened state checked above.
    const Case cases[] = {
        {false, false, true, true, true},
        {false, true, true, false, false},  // the player can only claim
        {true, true, false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.owned) + std::to_string(c.claimable));
        preview->RefBtnStatus(c.owned, c.claimable);
        expect(c.claim, c.gray, c.close);
    }
    // Drops the table's explicit answers before the taps. The last step needs mBtnClose active,
    // which the answers {false, true} would hide.
    preview->RefBtnStatus();

    // The info button opens the leader's info over it; closing both goes through their buttons.
    Tap(comps.mBtnInfo->GetGameObject());
    UIPassCardLeaderInfo* info = nullptr;
    // The assignment inside the condition keeps the pointer for the lines below, and IsPrepared is
    // asked only once the window is found.
    ASSERT_TRUE(FramesUntil([&] { return (info = Stack().GetWindow<UIPassCardLeaderInfo>()) && info->IsPrepared(); }));
    // The fallback of -1 would reveal a window opened without the leader's id.
    EXPECT_EQ(info->UserDatas().Get<int>(0, -1), leader->Id);
    Tap(info->Comps.mBtnClose->GetGameObject());
    // The info window lies over the preview, so it has to be gone before the preview's close
    // button is tapped.
    ASSERT_TRUE(FramesUntil([&] { return Stack().GetWindow<UIPassCardLeaderInfo>() == nullptr; }, 10));
    Tap(comps.mBtnClose->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return Stack().GetWindow<UIShopRreview>() == nullptr; }, 10));
}

}  // namespace
}  // namespace Ostrand::UI
