/*
 * Exercises RedDotMgr, which keeps a tree of named nodes, counts the lit leaves below each node
 * separately per RedDotType, and shows the result on attached badges. A show or hide call on a
 * leaf changes the counts up to Root, and a badge attached on that path redraws its marks. The
 * fixture makes a new manager for every test, so no lit node carries over. Within one test,
 * however, the steps build on each other, and later counts include leaves lit earlier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/CapturedLog.h"
#include "config/global/CfgProps.h"
#include "core/reddot/RedDotMgr.h"
#include "core/reddot/RedDotMonoView.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SingletonRegistry.h"
#include "platform/ui/LayoutBuilder.h"

namespace Ostrand::Game
{
namespace
{

using Platform::LogType;

class RedDotTest : public testing::Test
{
protected:
    // The constructor body runs after the members are set up, so the registry is ready here and
    // the pointer's nullptr default has already been applied.
    RedDotTest() { m_Mgr = m_Registry.CreateSingleton<RedDotMgr>(); }

    // A badge object laid out from its binding holder, as a window's layout carries it.
    RedDotMonoView& Badge(const std::string& name, bool arrow = false)
    {
        // The layout with its RedPointComps holder is built before the view is added, because the
        // view works on the marks of that layout.
        Platform::GameObject& go = Platform::LayoutBuilder::Build<RedPointComps>(name, nullptr);
        RedDotMonoView& view = go.AddComponent<RedDotMonoView>();
        view.UseArrowRedDot = arrow;
        return view;
    }
    // The marks a badge shows, by field name; "-" when the badge object itself is off.
    static std::string Marks(RedDotMonoView& view)
    {
        const RedPointComps& p = view.redPointComps;
        // An object that is switched off must be told apart from one that is on but shows no mark:
        // the first gives "-", the second an empty string. The tests use this to tell a detached
        // badge from one whose node has nothing lit.
        if (!view.GetGameObject().ActiveSelf())
        {
            return "-";
        }
        std::string shown;
        // The first entry spells out std::pair so that the list gets an element type, which the
        // plain braces after it then take on. The order here fixes the order of names in the
        // result. Two marks lit at once would give "red ad", so a test expecting a single name
        // also proves that the others are off.
        for (auto [mark, name] : {std::pair{p.mTransArrow, "arrow"},
                                  {p.mTransRed, "red"},
                                  {p.mTransAd, "ad"},
                                  {p.mTransIap, "pay"},
                                  {p.mTransShop, "package"}})
        {
            if (mark->GetGameObject().ActiveSelf())
            {
                shown += shown.empty() ? name : std::string(" ") + name;
            }
        }
        return shown;
    }
    int Count(const std::string& node, RedDotType type = RedDotType::RedDot) const
    {
        return m_Mgr->GetRedDotCount(node, type);
    }

    // Members are destroyed in reverse order, so the registry goes before the scene in which the
    // badge objects live.
    Platform::Scene m_Scene{"RedDot"};
    Platform::SingletonRegistry m_Registry;
    RedDotMgr* m_Mgr = nullptr;
};

TEST_F(RedDotTest, StaticTreeHangsSeventyFiveNodesUnderRoot)
{
    const RedDotComponent& tree = *m_Mgr->redDotComponent;
    // Root is the one node without a parent, so 75 counted nodes go with 74 parent entries.
    EXPECT_EQ(tree.ParentOfNode.size(), 74u);
    EXPECT_EQ(tree.NodeRedDotCount.size(), 75u);
    for (const auto& [node, parent] : tree.ParentOfNode)
    {
        std::string above = node;
        int steps = 0;
        // The step limit ends the climb if the parents ever form a loop, so the test fails instead
        // of hanging. A parent name without an entry of its own makes at() throw, which fails the
        // test as well.
        while (above != "Root" && steps++ < 10)
        {
            above = tree.ParentOfNode.at(above);
        }
        EXPECT_EQ(above, "Root") << node;
    }
    // The constants end in Unlock but their text ends in Lock. The text is what names the node in
    // the tree, so a lookup with the constant's own name would miss it.
    EXPECT_STREQ(RedDotMgr::SlimeWeaponUnlock, "SlimeWeaponLock");
    EXPECT_STREQ(RedDotMgr::SlimeArmorUnlock, "SlimeArmorLock");
    EXPECT_EQ(tree.ParentOfNode.at("SlimeWeaponLock"), "SlimeWeapon");
    EXPECT_EQ(tree.ParentOfNode.at("ActivityTotalRechargeFreeItem"), "ActivityTotalRecharge");
    // The vectors are compared in order, so the children of a node have to keep the order in which
    // they are listed here.
    EXPECT_EQ(tree.ChildNodesOfNode.at("Menu"), (std::vector<std::string>{"PlayerDeco", "Mail"}));
    EXPECT_EQ(tree.ChildNodesOfNode.at("Stage"),
              (std::vector<std::string>{"StageGem", "StageGold", "StageRelic", "StageTrait"}));
    EXPECT_TRUE(tree.ShowNumNodes.empty());
    EXPECT_TRUE(tree.IsLeafNode("LeaderAd"));
    EXPECT_FALSE(tree.IsLeafNode("Main"));
}

TEST_F(RedDotTest, LitLeavesAreCountedByEveryAncestorOncePerLeaf)
{
    // The return value tells whether anything changed. Lighting the leaf again below gives false
    // and leaves Shop at 1, so repeated calls do not add up.
    EXPECT_TRUE(m_Mgr->ShowRedDotNode("ShopDay", RedDotType::RedDot));
    for (const char* node : {"ShopDay", "Shop", "Main", "Root"})
    {
        EXPECT_EQ(Count(node), 1) << node;
    }
    EXPECT_FALSE(m_Mgr->ShowRedDotNode("ShopDay", RedDotType::RedDot));
    EXPECT_EQ(Count("Shop"), 1);
    // A second leaf under the same parent: Shop goes from 1 to 2, then back to 1 when ShopDay is
    // hidden. The type passed in decides which count grows, not the Ad in the node's name.
    EXPECT_TRUE(m_Mgr->ShowRedDotNode("ShopGetAd", RedDotType::RedDot));
    EXPECT_EQ(Count("Shop"), 2);
    EXPECT_TRUE(m_Mgr->HideRedDotNode("ShopDay", RedDotType::RedDot));
    EXPECT_EQ(Count("Shop"), 1);
    EXPECT_FALSE(m_Mgr->HideRedDotNode("ShopDay", RedDotType::RedDot));
    EXPECT_EQ(Count("Root"), 1);
    // Types count apart.
    EXPECT_TRUE(m_Mgr->ShowRedDotNode("PetUnlock", RedDotType::Ad));
    // Main counts one Ad from PetUnlock, and its single RedDot is still the one from ShopGetAd,
    // which was never hidden.
    EXPECT_EQ(Count("Main", RedDotType::Ad), 1);
    EXPECT_EQ(Count("Main", RedDotType::RedDot), 1);
    EXPECT_TRUE(m_Mgr->IsLogicAlreadyShow("Pet", RedDotType::Ad));
    EXPECT_FALSE(m_Mgr->IsLogicAlreadyShow("Pet", RedDotType::RedDot));
}

TEST_F(RedDotTest, ResetClearsEveryTypeOfALeafUpToRoot)
{
    // Root now counts one RedDot and two Package marks. Resetting SkillUnlock takes one of each
    // away, which leaves 0 and 1, so the reset must subtract only what that leaf itself had added.
    m_Mgr->ShowRedDotNode("SkillUnlock", RedDotType::RedDot);
    m_Mgr->ShowRedDotNode("SkillUnlock", RedDotType::Package);
    m_Mgr->ShowRedDotNode("SlimeSkillUpgradeAll", RedDotType::Package);
    m_Mgr->ResetRedDotNode("SkillUnlock");
    EXPECT_FALSE(m_Mgr->IsLogicAlreadyShow("SkillUnlock", RedDotType::RedDot));
    EXPECT_FALSE(m_Mgr->IsLogicAlreadyShow("SkillUnlock", RedDotType::Package));
    for (const char* node : {"SlimeTabSkill", "Leader", "Main", "Root"})
    {
        EXPECT_EQ(Count(node, RedDotType::RedDot), 0) << node;
        EXPECT_EQ(Count(node, RedDotType::Package), 1) << node;
    }
}

TEST_F(RedDotTest, MisuseIsLoggedAndChangesNothing)
{
    Platform::Testing::CapturedLog log;

    // Only leaves can be lit directly, because the count of an inner node comes from the leaves
    // below it.
    EXPECT_FALSE(m_Mgr->ShowRedDotNode("Shop", RedDotType::RedDot));
    EXPECT_TRUE(log.Contains(LogType::Error, "can not show parent node : Shop"));
    m_Mgr->ShowRedDotNode("ShopDay");
    // Clears the error from the first attempt, so that the emptiness check below sees only what
    // the second attempt logs.
    log.lines.clear();
    EXPECT_FALSE(m_Mgr->ShowRedDotNode("Shop", RedDotType::RedDot));  // counts already: no log
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(m_Mgr->HideRedDotNode("Shop", RedDotType::RedDot));
    EXPECT_TRUE(log.Contains(LogType::Error, "can not hide parent node!Shop"));
    EXPECT_EQ(Count("Shop"), 1);

    EXPECT_FALSE(m_Mgr->ShowRedDotNode("NoSuchNode"));
    EXPECT_TRUE(log.Contains(LogType::Error, "redDot logic node NoSuchNode is not exist!"));
    EXPECT_FALSE(m_Mgr->HasRedDotNode("NoSuchNode"));

    // The parent comes first and the new node second. Adding a name that exists gives a warning,
    // and Root must not list Main twice.
    m_Mgr->AddRedDotNode("Root", "Main", false);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Main is already exist!"));
    EXPECT_EQ(m_Mgr->redDotComponent->ChildNodesOfNode.at("Root"), std::vector<std::string>{"Main"});
    // The messages follow the argument order: an empty second name is reported as the target, an
    // empty first name as the parent.
    m_Mgr->AddRedDotNode("Main", "", false);
    EXPECT_TRUE(log.Contains(LogType::Error, "target is null"));
    m_Mgr->AddRedDotNode("", "Orphan", false);
    EXPECT_TRUE(log.Contains(LogType::Error, "parent is null"));

    // Shop still has children, so it stays in the tree. The count of Root at the end of this test
    // relies on that.
    m_Mgr->RemoveRedDotNode("Shop", true);
    EXPECT_TRUE(log.Contains(LogType::Error, "can not remove parent node!"));
    // No message is expected or checked here; the call only has to get through a name that is not
    // in the tree.
    m_Mgr->RemoveRedDotNode("NoSuchNode", true);

    m_Mgr->AddRedDotNodeView("NoSuchNode", &Badge("Stray").GetGameObject());
    EXPECT_TRUE(log.Contains(LogType::Error, "redDot Node never added :NoSuchNode"));
    EXPECT_TRUE(m_Mgr->redDotComponent->Views.empty());

    // An edge out of a node's own subtree is refused: counting would walk the loop forever.
    m_Mgr->AddRedDotNode("ShopDay", "Root", false);
    m_Mgr->AddRedDotNode("Leaf", "Leaf", false);
    // False does not mean that Root is missing from the tree, since its count is read just below.
    // It shows that neither refused call registered its node.
    EXPECT_FALSE(m_Mgr->HasRedDotNode("Root"));
    EXPECT_FALSE(m_Mgr->HasRedDotNode("Leaf"));
    EXPECT_TRUE(m_Mgr->ShowRedDotNode("ShopGetAd"));
    // ShopDay, lit near the start, and ShopGetAd make two. Reaching the right number also shows
    // that the walk up the tree still ends.
    EXPECT_EQ(Count("Root"), 2);
}

TEST_F(RedDotTest, DynamicNodesJoinBelowTheirParentAndLeaveTheirCountsBehindWhenRemoved)
{
    // Passing true puts the parent, not the new node, into ShowNumNodes.
    m_Mgr->AddRedDotNode("ActivityTotalRecharge", "TotalRechargeRewards_100", true);
    m_Mgr->AddRedDotNode("ActivityTotalRecharge", "TotalRechargeRewards_300", true);
    EXPECT_TRUE(m_Mgr->redDotComponent->ShowNumNodes.contains("ActivityTotalRecharge"));
    m_Mgr->ShowRedDotNode("TotalRechargeRewards_100");
    m_Mgr->ShowRedDotNode("TotalRechargeRewards_300", RedDotType::Ad);
    // The second reward was lit as Ad, so the RedDot count of Activity includes only the first.
    EXPECT_EQ(Count("Activity"), 1);

    // This leaf is still lit when it goes, and its Ad mark must leave the ancestors with it: Root
    // drops to 0 for Ad and keeps the RedDot of the other reward.
    m_Mgr->RemoveRedDotNode("TotalRechargeRewards_300", false);
    EXPECT_FALSE(m_Mgr->HasRedDotNode("TotalRechargeRewards_300"));
    EXPECT_EQ(Count("Root", RedDotType::Ad), 0);
    EXPECT_EQ(Count("Root", RedDotType::RedDot), 1);

    // A leaf that got a child is an inner node; when its last child goes it is a leaf again.
    m_Mgr->AddRedDotNode("LeaderAd", "LeaderAd_1", false);
    EXPECT_FALSE(m_Mgr->ShowRedDotNode("LeaderAd"));
    m_Mgr->RemoveRedDotNode("LeaderAd_1", false);
    EXPECT_TRUE(m_Mgr->ShowRedDotNode("LeaderAd"));
}

// One input row for Refresh: a count for each of the four types, the badge style to use, and the
// text that Marks should return.
struct MarkCase
{
    int red, ad, pay, package;
    bool arrow;
    const char* shown;
};

TEST_F(RedDotTest, BadgeShowsOneMarkByPriority)
{
    // Red wins over ad, ad over pay, and pay over package. On a badge in arrow style the red mark
    // is replaced by the arrow. A count of 2 shows the same single mark as a count of 1.
    const MarkCase cases[] = {
        {0, 0, 0, 0, false, ""},   {1, 1, 1, 1, false, "red"}, {1, 0, 0, 0, true, "arrow"},
        {0, 1, 1, 0, false, "ad"}, {0, 0, 1, 1, false, "pay"}, {0, 0, 0, 1, false, "package"},
        {0, 2, 0, 0, false, "ad"},
    };
    // The plain badge is reused from case to case, so a mark that Refresh fails to switch off
    // again would show up in a later row.
    RedDotMonoView& view = Badge("PriorityBadge");
    RedDotMonoView& arrow = Badge("ArrowBadge", true);
    for (const MarkCase& c : cases)
    {
        RedDotMonoView& target = c.arrow ? arrow : view;
        target.Refresh({{RedDotType::RedDot, c.red},
                        {RedDotType::Ad, c.ad},
                        {RedDotType::Pay, c.pay},
                        {RedDotType::Package, c.package}});
        EXPECT_EQ(Marks(target), c.shown) << c.red << c.ad << c.pay << c.package << c.arrow;
    }
}

TEST_F(RedDotTest, AttachedBadgeFollowsItsNode)
{
    // Two new leaders light their leaves before any window shows the branch.
    Cfg::Global::CfgProps leaderA;
    leaderA.Id = 30001;
    leaderA.Type = Cfg::PropsType::Leader;
    Cfg::Global::CfgProps leaderB = leaderA;
    leaderB.Id = 30002;
    for (const auto* leader : {&leaderA, &leaderB})
    {
        // The node name comes from the props type and id, which gives each leader a leaf of its
        // own under the same parent.
        const std::string name = RedDotMgr::GetPropsRedDotName(*leader);
        m_Mgr->AddRedDotNode(RedDotMgr::LeaderChange, name, false);
        m_Mgr->ShowRedDotNode(name);
    }
    EXPECT_EQ(RedDotMgr::GetPropsRedDotName(leaderA), "Leader_30001");

    RedDotMonoView& badge = Badge("LeaderChangeBadge");
    // Attaching has to draw the current state at once, because both leaves were lit before there
    // was a badge.
    m_Mgr->AddRedDotNodeView("LeaderChange", &badge.GetGameObject());
    EXPECT_EQ(Marks(badge), "red");
    // The count falls from 2 to 1 here, so the mark stays; only the second hide brings it to 0 and
    // clears the mark.
    m_Mgr->HideRedDotNode("Leader_30001");
    EXPECT_EQ(Marks(badge), "red");
    m_Mgr->HideRedDotNode("Leader_30002");
    EXPECT_EQ(Marks(badge), "");
    m_Mgr->ShowRedDotNode("LeaderUpgrade", RedDotType::RedDot);
    EXPECT_EQ(Marks(badge), "red");

    // Removing the view hands it back and switches its object off, which is why Marks now gives
    // "-" rather than an empty string. A second removal finds nothing and returns null.
    EXPECT_EQ(m_Mgr->RemoveRedDotView("LeaderChange"), &badge);
    EXPECT_EQ(Marks(badge), "-");
    m_Mgr->HideRedDotNode("LeaderUpgrade");
    EXPECT_EQ(Marks(badge), "-");  // detached: no longer follows
    EXPECT_EQ(m_Mgr->RemoveRedDotView("LeaderChange"), nullptr);
}

TEST_F(RedDotTest, ABadgeWhoseObjectIsGoneIsDetachedWithALog)
{
    Platform::Testing::CapturedLog log;
    RedDotMonoView& first = Badge("GoneBadge");
    m_Mgr->AddRedDotNodeView("Mail", &first.GetGameObject());
    // A second view replaces the first without hiding it.
    Platform::GameObject& second = Platform::LayoutBuilder::Build<RedPointComps>("MailBadge", nullptr);
    // This object has the layout but no view component yet; the check below shows that attaching
    // it adds one.
    m_Mgr->AddRedDotNodeView("Mail", &second);
    ASSERT_NE(second.GetComponent<RedDotMonoView>(), nullptr);
    // The object is gone as soon as this returns, so the manager is left with a view whose object
    // no longer exists, and the reference must not be used after this line.
    Platform::GameObject::DestroyImmediate(&second);
    m_Mgr->ShowRedDotNode("Mail");
    // The dead view is noticed when the node is next lit. Its entry is dropped, but the count
    // still reaches Menu, so a lost badge does not disturb the tree.
    EXPECT_TRUE(log.Contains(LogType::Error, "RedDotMonoView Is Null!"));
    EXPECT_FALSE(m_Mgr->redDotComponent->Views.contains("Mail"));
    EXPECT_EQ(Count("Menu"), 1);
    // The first badge was replaced earlier, so it shows no mark although Mail is now lit; it was
    // not switched off either, or this would be "-".
    EXPECT_EQ(Marks(first), "");
}

TEST_F(RedDotTest, NodeNamesOfStagesAndRankings)
{
    EXPECT_EQ(RedDotMgr::GetStageRedDotName(Cfg::StageType::Gem), "StageGem");
    // Coin belongs to the node called StageGold, so a node name cannot be formed from the enum
    // name alone. Main has no such node, and callers get nullopt.
    EXPECT_EQ(RedDotMgr::GetStageRedDotName(Cfg::StageType::Coin), "StageGold");
    EXPECT_EQ(RedDotMgr::GetStageRedDotName(Cfg::StageType::Relic), "StageRelic");
    EXPECT_EQ(RedDotMgr::GetStageRedDotName(Cfg::StageType::Trait), "StageTrait");
    EXPECT_EQ(RedDotMgr::GetStageRedDotName(Cfg::StageType::Main), std::nullopt);
    EXPECT_EQ(RedDotMgr::GetTopRankingTaskPanelRedDotName(3), "TopRankingTask_3");
    EXPECT_EQ(RedDotMgr::GetTopRankingTaskRedDotName(3, 500), "TopRankingTask_3_Task_500");
    EXPECT_EQ(RedDotMgr::GetTopRankingRoundTaskRedDotName(3, 0), "TopRankingTask_3_Round_0");
}

}  // namespace
}  // namespace Ostrand::Game
