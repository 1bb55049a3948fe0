/*
 * Drives the fixture's DataMgr through changes of head, head frame and title and through gains of
 * decorations, then checks the getters, the player record, the red dots and the events sent. The
 * tests set m_Data->syncTimer to TimerIdle before an action and compare it afterwards, so the
 * value read tells what that action did about saving.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressionFixture.h"
#include "config/global/CfgProps.h"
#include "core/events/GrowthEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

constexpr int HeadBox = 5401;
constexpr int Title = 5501;

class DecoTest : public ProgressionTest
{
};

TEST_F(DecoTest, EachChangeSavesAtOnceAndSendsTheOneHeadEventWithTheNewId)
{
    struct Case
    {
        const char* name;
        // Plain function pointers: the lambdas in the table convert to them only because they
        // capture nothing.
        void (*change)(DataMgr&, int);
        int (*get)(const DataMgr&);
        int id;
    };
    const Case cases[] = {
        {"head", [](DataMgr& d, int id) { d.ChangeUsingHead(id); }, [](const DataMgr& d) { return d.GetUsingHead(); },
         5302},
        {"head frame", [](DataMgr& d, int id) { d.ChangeUsingHeadBox(id); },
         [](const DataMgr& d) { return d.GetUsingHeadBox(); }, HeadBox},
        {"title", [](DataMgr& d, int id) { d.ChangeUsingPlayerTitle(id); },
         [](const DataMgr& d) { return d.GetUsingPlayerTitle(); }, Title},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<int> heard;
        Platform::ListenerGroup group;
        group.Add<UsingHeadChangeEvent>([&](UsingHeadChangeEvent& m) { heard.push_back(m.Id); });
        // Without this reset the TimerNow left by the case before would satisfy the check below.
        m_Data->syncTimer = DataMgrCore::TimerIdle;
        c.change(*m_Data, c.id);
        EXPECT_EQ(c.get(*m_Data), c.id);
        EXPECT_EQ(m_Data->syncTimer, DataMgrCore::TimerNow);
        // Comparing the whole list fails on a missing event, on a second one and on a wrong id.
        EXPECT_EQ(heard, std::vector<int>{c.id});
    }
}

TEST_F(DecoTest, AGainedDecorationIsMarkedOnceUntilLookedAt)
{
    m_Data->HandlePropsDelta(Title, 1, false, PropsDeltaType::None);
    m_Data->HandlePropsDelta(HeadBox, 1, false, PropsDeltaType::None);
    m_Data->HandlePropsDelta(Title, 1, false, PropsDeltaType::None);
    // Title, head box, title again leaves two marks in the order of first gain: 5501, then 5401.
    EXPECT_EQ(Record().PlayerDecoData->NewPlayerDecos, (std::vector<int>{Title, HeadBox}));
    EXPECT_TRUE(Lit("PlayerTitle_5501"));
    EXPECT_TRUE(Lit("HeadBox_5401"));
    EXPECT_TRUE(Lit(RedDotMgr::PlayerHeadBox));

    // Idle again, so the last check speaks of the look alone and not of the gains above.
    m_Data->syncTimer = DataMgrCore::TimerIdle;
    m_Data->CheckPlayerDecoRedDot(*Cfg::Global::TbProps::Instance()->GetOrDefault(Title));
    EXPECT_EQ(Record().PlayerDecoData->NewPlayerDecos, std::vector<int>{HeadBox});
    EXPECT_FALSE(Lit("PlayerTitle_5501"));
    EXPECT_TRUE(Lit("HeadBox_5401"));
    EXPECT_EQ(m_Data->syncTimer, DataMgrCore::TimerIdle);  // the mark goes with the next save
}

}  // namespace
}  // namespace Ostrand::Game
