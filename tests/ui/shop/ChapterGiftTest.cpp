// Chapter gifts over a fixture record: milestones by reached and claimed, one claim each, the first
// chapter at every opening, and colour set 0 past the sixth chapter.
#include <string>

#include <gtest/gtest.h>

#include "../WindowFixture.h"
#include "config/output/CfgDogAdvGuide.h"
#include "ui/shop/UIChapterGift.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;
using Platform::BigInteger;

// Opens the chapter gift window, presses milestone cells and compares the props paid, the claim
// record and the marks on each cell. The test sets the highest stage reached before opening, which
// decides the milestones that can be claimed. Cells are fetched from the list by index, and this
// depth-first search, which includes the root itself, returns the first node of a given name in a
// cell or null when there is none.
Platform::GameObject* FindNamed(Platform::Transform& root, const std::string& name)
{
    if (root.GetGameObject().Name() == name)
    {
        return &root.GetGameObject();
    }
    for (Platform::Transform* child : root.Children())
    {
        if (Platform::GameObject* found = FindNamed(*child, name))
        {
            return found;
        }
    }
    return nullptr;
}

class ChapterGiftTest : public WindowTest
{
protected:
    // Waits for the opening to end before anything is tapped. The null test comes first so that
    // the wait never touches a missing window, and the caller still has to check the result for
    // null.
    UIChapterGift* OpenGifts()
    {
        UIChapterGift* window = Open<UIChapterGift>();
        EXPECT_TRUE(window != nullptr && FramesUntil([window] { return !window->IsOpening(); }));
        Frame();
        return window;
    }
    Platform::GameObject* CellNode(UIChapterGift& window, int idx, const std::string& name)
    {
        Platform::Transform* cell = window.Comps.mLVSRectReward->CellOf(idx);
        return cell != nullptr ? FindNamed(*cell, name) : nullptr;
    }
    // Reads the node's own flag, not its parents'. A missing cell or node also gives false, so an
    // expected false does not prove that the node exists.
    bool Active(UIChapterGift& window, int idx, const std::string& name)
    {
        Platform::GameObject* node = CellNode(window, idx, name);
        return node != nullptr && node->ActiveSelf();
    }
    // A failed ASSERT leaves this helper but not the test that called it. Tap's result must be the
    // button itself, which shows that nothing else took the tap. A tip window left open could take
    // the next one, so it is closed if present.
    void PressProp(UIChapterGift& window, int idx)
    {
        Platform::GameObject* button = CellNode(window, idx, "mBtnProp");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Tap(*button), button);
        Frames(2);
        if (Stack().HasWindow("Ostrand.UI.UIBoxResTip"))
        {
            Stack().CloseWindow("Ostrand.UI.UIBoxResTip");
            Frames(2);
        }
    }
};

TEST_F(ChapterGiftTest, ReachedMilestonesPayOnceAndOthersShowTheirTip)
{
    const auto& rows = Cfg::Output::TbDogAdvGuide::Instance()->DataList();
    ASSERT_GE(rows.size(), 3u);
    // Reaches exactly the first milestone's stage, so index 0 can be claimed and index 1 cannot.
    Record().MaxMainStageId = rows[0]->StageId;
    UIChapterGift* window = OpenGifts();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->SelectTabIndex(), 0);
    const auto& milestones = window->SelectedMilestones();
    ASSERT_GE(milestones.size(), 2u);
    struct Case
    {
        const char* name;
        int idx;
        bool reached;
    };
    const Case cases[] = {{"reached", 0, true}, {"not reached", 1, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto& row = *milestones[size_t(c.idx)];
        EXPECT_EQ(Active(*window, c.idx, "mTranslock"), !c.reached);
        EXPECT_EQ(Active(*window, c.idx, "mRedPointCompsRedPoint"), c.reached);
        EXPECT_FALSE(Active(*window, c.idx, "mTransRec"));
        // Taken once before both presses. With a reward of 50 the difference is 50 after the first
        // press and must still be 50, not 100, after the second.
        const BigInteger before = m_Data->GetPropsNum(row.Reward.DropsId);
        PressProp(*window, c.idx);
        EXPECT_EQ(m_Data->GetPropsNum(row.Reward.DropsId) - before, c.reached ? row.Reward.Num : BigInteger(0));
        EXPECT_EQ(m_Data->IsRecChapterGiftData(row.StageId), c.reached);
        EXPECT_EQ(Active(*window, c.idx, "mTransRec"), c.reached);
        PressProp(*window, c.idx);
        EXPECT_EQ(m_Data->GetPropsNum(row.Reward.DropsId) - before, c.reached ? row.Reward.Num : BigInteger(0))
            << "paid once";
    }
    // Another chapter, then a new opening: the first chapter again.
    if (window->ChapterKeys().size() > 1)
    {
        // Moves off the first chapter so that the new opening has something to reset; with a
        // single chapter there is nothing to move to.
        window->SelectChapter(1);
        EXPECT_EQ(window->SelectTabIndex(), 1);
    }
    Stack().CloseWindow(window->WindowName());
    Frames(2);
    window = OpenGifts();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->SelectTabIndex(), 0);
    // Indexes start at 0: the sixth chapter, index 5, still has a set of its own, and index 6
    // falls back to set 0.
    EXPECT_EQ(UIChapterGift::ColorIndex(6), 0u);
    EXPECT_EQ(UIChapterGift::ColorIndex(5), 5u);
}

}  // namespace
}  // namespace Ostrand::UI
