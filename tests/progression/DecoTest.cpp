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
        void (DataMgr::*change)(int);
        int (DataMgr::*get)() const;
        int id;
    };
    const Case cases[] = {
        {"head", &DataMgr::ChangeUsingHead, &DataMgr::GetUsingHead, 5302},
        {"head frame", &DataMgr::ChangeUsingHeadBox, &DataMgr::GetUsingHeadBox, HeadBox},
        {"title", &DataMgr::ChangeUsingPlayerTitle, &DataMgr::GetUsingPlayerTitle, Title},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<int> heard;
        Platform::ListenerGroup group;
        group.Add<UsingHeadChangeEvent>([&](UsingHeadChangeEvent& m) { heard.push_back(m.Id); });
        m_Data->syncTimer = DataMgrCore::TimerIdle;
        ((*m_Data).*c.change)(c.id);
        EXPECT_EQ(((*m_Data).*c.get)(), c.id);
        EXPECT_EQ(m_Data->syncTimer, DataMgrCore::TimerNow);
        EXPECT_EQ(heard, std::vector<int>{c.id});
    }
}

TEST_F(DecoTest, AGainedDecorationIsMarkedOnceUntilLookedAt)
{
    m_Data->HandlePropsDelta(Title, 1, false, PropsDeltaType::None);
    m_Data->HandlePropsDelta(HeadBox, 1, false, PropsDeltaType::None);
    m_Data->HandlePropsDelta(Title, 1, false, PropsDeltaType::None);
    EXPECT_EQ(Record().PlayerDecoData->NewPlayerDecos, (std::vector<int>{Title, HeadBox}));
    EXPECT_TRUE(Lit("PlayerTitle_5501"));
    EXPECT_TRUE(Lit("HeadBox_5401"));
    EXPECT_TRUE(Lit(RedDotMgr::PlayerHeadBox));

    m_Data->syncTimer = DataMgrCore::TimerIdle;
    m_Data->CheckPlayerDecoRedDot(*Cfg::Global::TbProps::Instance()->GetOrDefault(Title));
    EXPECT_EQ(Record().PlayerDecoData->NewPlayerDecos, std::vector<int>{HeadBox});
    EXPECT_FALSE(Lit("PlayerTitle_5501"));
    EXPECT_TRUE(Lit("HeadBox_5401"));
    EXPECT_EQ(m_Data->syncTimer, DataMgrCore::TimerIdle);  // the mark goes with the next save
}

}  // namespace
}  // namespace Ostrand::Game
