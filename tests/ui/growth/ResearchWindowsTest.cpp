// The research windows over a fixture record: the tree built from prerequisite lists of several
// shapes, its lines and cells, the detail and the start, the running research with its countdown
// and speed-ups on a fake clock, the ticket popup and the level-up popup.

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "Protocols.pb.h"

#include "config/global/CfgCommon.h"
#include "config/research/CfgReSearch.h"
#include "core/events/GrowthEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrShop.h"
#include "platform/EventBus.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "ui/shell/UniWindowHelper.h"
#include "platform/ui/UILineRenderer.h"
#include "sdk/SdkEventHelp.h"
#include "sdk/SdkMgr.h"
#include "ui/growth/UIReSearch.h"
#include "ui/growth/UIReSearchComplete.h"
#include "ui/growth/UIReSearchTicket.h"
#include "ui/shell/UILinePoints.h"

namespace Ostrand::UI::Testing
{

using Cfg::ReSearch::CfgReSearch;
using Platform::BigInteger;
using Platform::Color;

namespace
{

// Takes a component, so callers that have just a game object pass its transform, or null when
// there is no object; null counts as hidden.
bool Shown(const Platform::Component* part) { return part != nullptr && part->GetGameObject().ActiveInHierarchy(); }
std::string Text(int id) { return Game::L10nHelper::GetLanguage(id); }
// Gives write access to the row inside the table, so a changed condition is what the window reads.
// The cost and duration helpers below use it merely to read.
CfgReSearch& Edit(int id) { return const_cast<CfgReSearch&>(Cfg::ReSearch::TbReSearch::Instance()->Get(id)); }
const Cfg::Global::CfgCommon& Common() { return Cfg::Global::TbCommon::Instance()->Data(); }

// The rows as ids: "1|2 3|4".
std::string Shape(const UIReSearch& window)
{
    std::string out;
    for (const auto& row : window.Rows())
    {
        if (!out.empty())
            out += '|';
        for (size_t i = 0; i < row.size(); ++i)
            out += (i ? " " : "") + std::to_string(row[i]->Id);
    }
    return out;
}

// The line slots of a cell in use: '-' free, 'k' black, 'w' white.
std::string Lines(const ItemReSearchComps& cell)
{
    std::string out;
    for (Platform::RectTransform* slot : cell.Lines())
    {
        if (!slot->GetGameObject().ActiveSelf())
        {
            out += '-';
            continue;
        }
        // Looks at the red channel alone, which is enough to tell the two line colours apart; 0.5
        // lies between them.
        const Color c = slot->GetGameObject().GetComponent<Platform::UILineRenderer>()->GetColor();
        out += c.r > 0.5f ? 'w' : 'k';
    }
    return out;
}

}  // namespace

class ResearchWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The ad speed-up goes through the SDK, so these singletons have to exist before a window
        // is opened.
        m_Engine->Singletons().CreateSingleton<Game::SdkMgr>();
        m_Engine->Singletons().CreateSingleton<Game::SdkEventHelp>();
        m_Hook = Platform::Log::AddHook(
            [this](std::string_view text, std::string_view, Platform::LogType type)
            {
                // Messages that are not errors are kept too, because some refusals are only
                // logged. Tests read them with m_Infos.back(), so the refusal has to be the latest
                // message at that point.
                if (type == Platform::LogType::Error || type == Platform::LogType::Exception ||
                    text.find("GetLanguage Cfg Failed!") != std::string_view::npos)
                    m_Errors.emplace_back(text);
                else
                    m_Infos.emplace_back(text);
            });
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& m) { m_Tips.push_back(m.Tips); });
        m_Listeners.Add<Game::ReSearchSpeedEvent>([this](Game::ReSearchSpeedEvent&) { ++m_Speeds; });
        Record().MaxMainStageId = 20;
    }
    void TearDown() override
    {
        // Both the listeners and the hook capture this fixture and must be gone before the base
        // takes the rest down.
        m_Listeners.RemoveAll();
        Platform::Log::RemoveHook(m_Hook);
        WindowTest::TearDown();
    }

    void Set(Cfg::PropsType type, const BigInteger& amount)
    {
        // The data manager takes changes, not totals: holding 10 and asking for 4 sends -6.
        const BigInteger held = m_Data->GetPropsNum(type, 0);
        m_Data->HandlePropsDelta(type, amount - held, 0, false, Game::PropsDeltaType::None);
    }
    BigInteger Held(Cfg::PropsType type) { return m_Data->GetPropsNum(type, 0); }
    int Level(int id) { return m_Data->GetReSearchLevel(id); }
    void SetLevel(int id, int level) { (*Record().ReSearchData)[id] = level; }
    std::int64_t Now() { return Game::TimeHelper::GetTimeStamp(); }
    // The price of the level after the current one: at level 0 it reads entry 1. The result
    // changes once the research completes, so take it beforehand.
    std::int64_t Cost(int id) { return Edit(id).ResourceCost.GetValue(Level(id) + 1); }
    // The table time passed through the player's additions, so it depends on the record at the
    // moment of the call.
    std::int64_t Duration(int id) { return m_Data->GetReSearchAdditionTime(Edit(id).TimeCost.GetValue(Level(id) + 1)); }
    // A research running with `left` seconds to go.
    void Running(int id, std::int64_t left)
    {
        Record().ReSearchIngId = id;
        // Works back from the wanted time left: with a duration of 600 and 100 to go, the start is
        // 500 seconds ago, and with 0 left the research is due now. Anything that alters the
        // duration, such as the VIP card, must be in place first.
        Record().ReSearchIngStarTime = static_cast<int>(Now() + left - Duration(id));
    }
    void HoldVipCard()
    {
        // The shop data is optional in the record and is created when absent. The emplace on the
        // next line replaces any purchases already there, leaving the card alone.
        auto& shop = Record().ShopData ? *Record().ShopData : Record().ShopData.emplace();
        shop.Shops.emplace()[Game::DataMgrShop::VipCardId] = 1;
    }
    UIReSearch* OpenTree()
    {
        UIReSearch* window = Open<UIReSearch>();
        Frames(3);
        return window;
    }
    void Reshape(const std::vector<std::vector<int>>& conditions)
    {
        // Position 0 in the list is research 1. Researches past the end of the list keep their
        // table conditions, so an empty list means the default data. Call it before the first
        // open, as a reopened window keeps its tree.
        for (size_t i = 0; i < conditions.size(); ++i)
            Edit(int(i) + 1).Condition = conditions[i];
    }
    // The research must have a cell: a second root, for instance, gets none, and CellOf is used
    // unchecked.
    void TapCell(UIReSearch& window, int id) { Tap(window.CellOf(id)->mBtnBtnIcon->GetGameObject()); Frame(); }

    int m_Hook = 0;
    int m_Speeds = 0;
    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Errors, m_Infos, m_Tips;
};

TEST_F(ResearchWindowsTest, EachWindowOpensOverANewAccountWithEveryTextAndAsset)
{
    ASSERT_NE(OpenTree(), nullptr);
    // Something has to be running before the ticket popup opens, since its numbers come from the
    // time left.
    Running(1, 100);
    ASSERT_NE(Open<UIReSearchTicket>(), nullptr);
    ASSERT_NE(Open<UIReSearchComplete>({1}), nullptr);
    Seconds(1);
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

// Rows are generations of dependants; a research in two generations keeps its later cell.
TEST_F(ResearchWindowsTest, TheTreeIsBuiltGenerationByGeneration)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<int>> conditions;
        std::string shape;
        int errors;
    };
    // Each row lists the dependants of the row above, in that row's order and without repeats. In
    // the fourth case 4 needs 1 and 3, so it follows 1 in row two and 3 in row four, and its own
    // dependants are listed again after each: 5 in rows three and five.
    const std::vector<Case> cases = {
        {"default data", {}, "1|2|3|4 5|7 6|8", 0},
        {"three dependants, each with one", {{}, {1}, {1}, {1}, {2}, {3}, {4}, {5}}, "1|2 3 4|5 6 7|8", 0},
        {"two prerequisites in one row", {{}, {1}, {1}, {2, 3}, {4}, {5}, {6}, {7}}, "1|2 3|4|5|6|7|8", 0},
        {"prerequisites in two generations", {{}, {1}, {2}, {1, 3}, {4}, {5}, {6}, {7}}, "1|2 4|3 5|4 6|5 7|6 8|7|8", 0},
        // The old default: a second root gets no cell, so its line to 3 cannot be drawn.
        {"two roots", {{}, {}, {1, 2}, {3}, {3}, {5}, {4}, {7}}, "1|3|4 5|7 6|8", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts each case on a new fixture, so no built window, record or logged error carries
        // over. The default data stays first because it sets no conditions itself; the later cases
        // set all eight.
        TearDown();
        SetUp();
        Reshape(c.conditions);
        UIReSearch* window = OpenTree();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Shape(*window), c.shape);
        EXPECT_EQ(int(m_Errors.size()), c.errors) << (m_Errors.empty() ? "" : m_Errors.front());
        // Every row shows exactly its researches.
        for (size_t r = 0; r < window->Rows().size(); ++r)
        {
            const auto& cells = window->RowComps()[r].mItemReSearchCompsitemList;
            // Checks both sides: cells up to the row's size must show and the spare ones after
            // them must be hidden. A cell without a game object counts as hidden.
            for (size_t j = 0; j < cells.size(); ++j)
                EXPECT_EQ(Shown(cells[j].mGameObject ? &cells[j].mGameObject->GetTransform() : nullptr),
                          j < window->Rows()[r].size());
        }
    }
}

TEST_F(ResearchWindowsTest, LinesGoFromEachPrerequisiteAndTurnWhiteWhenItIsMaxed)
{
    // 1 has four dependants: only the first three pairs met get lines. 5 and 8 sit in two rows
    // each, and each of their rows draws its lines again.
    Reshape({{}, {1}, {1}, {1}, {1, 2}, {3}, {4}, {5}});
    UIReSearch* window = OpenTree();
    ASSERT_NE(window, nullptr);
    // Research 5 needs 1 and 2, so it stands in row two and again in row three; 8 follows it into
    // rows three and four.
    EXPECT_EQ(Shape(*window), "1|2 3 4 5|5 6 7 8|8");
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
    // All three slots are taken. The fourth dependant goes without a line, and this must not be
    // logged as an error.
    EXPECT_EQ(Lines(*window->CellOf(1)), "kkk");
    // Research 2 has a single dependant, 5, but two slots in use, because 5 stands in two rows.
    EXPECT_EQ(Lines(*window->CellOf(2)), "kk-");
    // The line from 2 ends at the cell of 5 in the later row.
    const auto* line = window->CellOf(2)->mTransLine0->GetGameObject().GetComponent<Platform::UILineRenderer>();
    ASSERT_GE(line->Points.size(), 2u);
    // Points are relative to the owning cell and the rows run downwards, so a negative y means the
    // line leads to a later row.
    EXPECT_LT(line->Points.back().y, 0);

    SetLevel(1, Edit(1).MaxLevel);
    // The record was changed directly, so the window is closed and opened again to draw the lines
    // afresh.
    UniWindowHelper::CloseWindow<UIReSearch>();
    Frame();
    window = OpenTree();
    EXPECT_EQ(Lines(*window->CellOf(1)), "www");
    // The colour follows the prerequisite the line starts from: 1 is at its top, 2 is not, so its
    // lines stay black.
    EXPECT_EQ(Lines(*window->CellOf(2)), "kk-");
}

TEST_F(ResearchWindowsTest, ExactlyTheCostInOreLetsAResearchStart)
{
    // One ore short of the price, to pin the boundary from below; the second half uses exactly the
    // price.
    Set(Cfg::PropsType::OreCube, Cost(1) - 1);
    UIReSearch* window = OpenTree();
    ASSERT_NE(window, nullptr);
    // This reference and the one to the components are used again after the window is reopened.
    // That works because the window and its cells are kept between opens.
    const ItemReSearchComps& cell = *window->CellOf(1);
    auto& c = window->Comps;
    EXPECT_FALSE(Shown(cell.mRedPointCompsRedPoint.mGameObject ? &cell.mRedPointCompsRedPoint.mGameObject->GetTransform() : nullptr));
    EXPECT_EQ(c.mTmpbtnReSearchNum->GetText(), std::to_string(Cost(1)));
    EXPECT_EQ(c.mTmpbtnReSearchNum->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(Shown(c.mTransbtnReSearchAddGray));
    // The greyed button still takes the tap: the refusal comes from its handler, which logs a
    // message and leaves the running id at 0, meaning none.
    Tap(c.mBtnresearch->GetGameObject());
    Frame();
    EXPECT_EQ(Record().ReSearchIngId, 0);
    EXPECT_EQ(m_Infos.back(), "矿石不够");

    Set(Cfg::PropsType::OreCube, Cost(1));
    UniWindowHelper::CloseWindow<UIReSearch>();
    Frame();
    window = OpenTree();
    EXPECT_TRUE(cell.mRedPointCompsRedPoint.mGameObject->ActiveSelf());
    EXPECT_EQ(c.mTmpbtnReSearchNum->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(Shown(c.mTransbtnReSearchAddGray));
    Tap(c.mBtnresearch->GetGameObject());
    Frames(2);
    EXPECT_EQ(Record().ReSearchIngId, 1);
    // The ore is taken at the start, not on completion, and nothing is left after paying the exact
    // price.
    EXPECT_EQ(Held(Cfg::PropsType::OreCube), BigInteger(0));
    EXPECT_TRUE(Shown(c.mTransing));
    EXPECT_TRUE(Shown(cell.mTransclock));
    EXPECT_FALSE(cell.mRedPointCompsRedPoint.mGameObject->ActiveSelf());
    // A locked research: the locked look and the single addition.
    TapCell(*window, 2);
    EXPECT_EQ(window->Selected()->Id, 2);
    EXPECT_TRUE(Shown(c.mTransbtnReSearchGray));
    EXPECT_TRUE(Shown(c.mTransDetailFull));
    EXPECT_TRUE(Shown(window->CellOf(2)->mTransash));
}

TEST_F(ResearchWindowsTest, TheDetailShowsTheAdditionNowAndNext)
{
    UIReSearch* window = OpenTree();
    ASSERT_NE(window, nullptr);
    auto& c = window->Comps;
    const CfgReSearch& row = Edit(1);  // a ratio research
    const std::string format = Text(row.DesId);
    // Ratio improvements are stored in hundredths: 150 would read 1.5. The narrowing to float
    // comes last, so that the number prints as the window prints it.
    const float next = float(double(row.Improvement.GetValue(1)) * 0.01);
    EXPECT_EQ(c.mTmpDetailCurrAddition->GetText(), Platform::Format::Composite(format, {0.0f}));
    std::string noPercent = format;
    // The inserted piece brings its own percent sign, so the one in the surrounding format is
    // taken out; otherwise the sign would appear twice.
    std::erase(noPercent, '%');
    EXPECT_EQ(c.mTmpDetailNextAddition->GetText(),
              Platform::Format::Composite(noPercent, {Platform::Format::Composite(
                                                         Text(552002), {Platform::Format::Composite("{0}", {next}) + "%"})}));
    EXPECT_EQ(c.mTmpDetailTime->GetText(), Game::TimeHelper::Seconds2ClockTime(std::int64_t(row.TimeCost.GetValue(1))));
    EXPECT_FALSE(Shown(c.mTmpDetailOrgTime));
    EXPECT_EQ(window->CellOf(1)->mTmpprogress->GetText(), "0/" + std::to_string(row.MaxLevel));

    // With the card the original time appears beside the changed one, which turns yellow and moves
    // to make room. The window is reopened to pick the card up.
    HoldVipCard();
    UniWindowHelper::CloseWindow<UIReSearch>();
    Frame();
    OpenTree();
    EXPECT_TRUE(Shown(c.mTmpDetailOrgTime));
    EXPECT_EQ(c.mTmpDetailTime->GetColor(), (Color{1, 235.0f / 255, 4.0f / 255, 1}));
    EXPECT_FLOAT_EQ(c.mTmpDetailTime->GetTransform().LocalPosition().y, -104);
}

TEST_F(ResearchWindowsTest, GemPriceGrowsTenPerMinuteBeyondTwentyRoundingHalvesToEven)
{
    struct Case
    {
        std::int64_t left, extra;
    };
    // The extra is 10 gems per minute above 1200 seconds. 1230 is 0.5 minutes over and rounds to
    // 0; 1290 is 1.5 over and rounds to 2, so 20; 3600 is 40 over, so 400. Below 1200 it stays at
    // 0 and does not turn into a discount. The 7 is the base price, added unchanged.
    for (const Case& c : {Case{1200, 0}, {1201, 0}, {1230, 0}, {1260, 10}, {1290, 20}, {1, 0}, {3600, 400}})
        EXPECT_EQ(UIReSearch::GetResearchGem(c.left, 7), 7 + c.extra) << c.left;
}

TEST_F(ResearchWindowsTest, TheCountdownTicksAndARefreshCompletesTheDueResearch)
{
    Running(1, 2);
    UIReSearch* window = OpenTree();
    ASSERT_NE(window, nullptr);
    auto& c = window->Comps;
    EXPECT_TRUE(Shown(c.mTransing));
    EXPECT_EQ(window->Selected()->Id, 1);
    const std::string title = Platform::Format::Composite(Text(552001), {Text(Edit(1).TitleId)});
    // Just past one tick: of the two seconds one is left, and the level must not have moved yet.
    Seconds(1.05);
    EXPECT_EQ(c.mTmpingTitle->GetText(), title + "   ");
    EXPECT_EQ(c.mTmpingTime->GetText(), Game::TimeHelper::Seconds2ClockTime(std::int64_t(1)));
    EXPECT_EQ(Level(1), 0);
    // 2.25 seconds in all, past the end. No tap is needed: the window's own refresh raises the
    // level, clears the running id and opens the popup.
    Seconds(1.2);
    EXPECT_EQ(Level(1), 1);
    EXPECT_EQ(Record().ReSearchIngId, 0);
    EXPECT_FALSE(Shown(c.mTransing));
    UIReSearchComplete* done = Stack().GetWindow<UIReSearchComplete>();
    ASSERT_NE(done, nullptr);
    // The level-up popup is handed the research id as its first argument.
    EXPECT_EQ(done->UserDatas().Get<int>(0, 0), 1);
    // Ratio: the addition of level 1 in hundredths.
    EXPECT_EQ(done->Comps.mTmpAddition->GetText(),
              Platform::Format::Composite(Text(Edit(1).DesId), {float(Edit(1).Improvement.GetValue(1) * 0.01)}));
}

TEST_F(ResearchWindowsTest, DueWhileClosedCompletesAtTheNextOpen)
{
    // With 0 seconds left the end equals the present, which already counts as due.
    Running(1, 0);
    ASSERT_NE(OpenTree(), nullptr);
    EXPECT_EQ(Level(1), 1);
    EXPECT_NE(Stack().GetWindow<UIReSearchComplete>(), nullptr);
}

TEST_F(ResearchWindowsTest, SpeedUpsMoveTheStartTimeOnlyGemsComplete)
{
    Running(1, 5000);
    // No gems at all, so the price is red from the first draw.
    Set(Cfg::PropsType::Gem, 0);
    UIReSearch* window = OpenTree();
    ASSERT_NE(window, nullptr);
    auto& c = window->Comps;
    const int start = Record().ReSearchIngStarTime;
    // Ad: the default SDK pays at once.
    EXPECT_EQ(c.mTmpbtnSeeAd->GetText(),
              Platform::Format::Composite(Text(550006), {Game::TimeHelper::Seconds2MaxUnit(Common().ReSearchSpeedAd)}));
    Tap(c.mBtnseeAd->GetGameObject());
    Frames(2);
    // A speed-up moves the start into the past instead of shortening the duration, so the time
    // left falls by the same number of seconds.
    EXPECT_EQ(Record().ReSearchIngStarTime, start - Common().ReSearchSpeedAd);
    EXPECT_EQ(Level(1), 0);

    // Gems: one short is refused with the red price; exactly the price completes.
    const std::int64_t price = window->GemPrice();
    EXPECT_EQ(c.mTmpbtngemNum->GetColor(), (Color{1, 0, 0, 1}));
    Set(Cfg::PropsType::Gem, price - 1);
    Tap(c.mBtngem->GetGameObject());
    Frame();
    EXPECT_EQ(m_Infos.back(), "钻石不够");
    EXPECT_EQ(Level(1), 0);
    // The price follows the time left, so it is read again right before paying; an earlier figure
    // could leave a remainder and break the zero check below.
    Set(Cfg::PropsType::Gem, window->GemPrice());
    Tap(c.mBtngem->GetGameObject());
    Frames(2);
    EXPECT_EQ(Level(1), 1);
    EXPECT_EQ(Held(Cfg::PropsType::Gem), BigInteger(0));
    EXPECT_NE(Stack().GetWindow<UIReSearchComplete>(), nullptr);
}

TEST_F(ResearchWindowsTest, TheVipSpeedUpCoolsDownWithATicker)
{
    // The privilege shop open: far enough and logged in on a second day.
    Record().MaxMainStageId = 200;
    // The login data may be absent in the fixture and is created before the day count is set.
    if (!m_Data->LoginData)
        m_Data->LoginData = std::make_shared<ProtoBuf::LoginData>();
    m_Data->LoginData->set_logindays(2);
    HoldVipCard();
    // Comes after the card, since the duration behind the start time may depend on it. The long
    // remainder keeps the research running through the speed-up, so the start time can still be
    // compared.
    Running(1, 50000);
    UIReSearch* window = OpenTree();
    ASSERT_NE(window, nullptr);
    auto& c = window->Comps;
    EXPECT_TRUE(Shown(c.mTmpvipNormal));
    const int start = Record().ReSearchIngStarTime;
    Tap(c.mBtnVip->GetGameObject());
    Frames(2);
    EXPECT_EQ(Record().ReSearchIngStarTime, start - Common().ResearchVipSpeedSecond);
    EXPECT_EQ(m_Speeds, 1);
    EXPECT_TRUE(Shown(c.mTmpvipTime));
    EXPECT_FALSE(Shown(c.mTmpvipNormal));
    const std::string before = c.mTmpvipTime->GetText();
    // A little over a second, so that the cooldown text has had a tick in which to change.
    Seconds(1.05);
    EXPECT_NE(c.mTmpvipTime->GetText(), before);
    Tap(c.mBtnVip->GetGameObject());
    Frame();
    EXPECT_EQ(m_Infos.back(), "倒计时中");
    // The second tap falls within the cooldown: it is only logged, and the start has moved once,
    // not twice.
    EXPECT_EQ(Record().ReSearchIngStarTime, start - Common().ResearchVipSpeedSecond);
}

TEST_F(ResearchWindowsTest, TicketsPresetToTheCoverClampToTheHeldAndPayBeforeMoving)
{
    const std::int32_t t = Common().ResearchTicketSecond;
    // One second more than a single ticket covers, so two are needed: (t + 1) / t rounded up.
    Running(1, std::int64_t(t) + 1);
    Set(Cfg::PropsType::ResearchScroll, 1);
    OpenTree();
    UIReSearchTicket* ticket = Open<UIReSearchTicket>();
    ASSERT_NE(ticket, nullptr);
    auto& c = ticket->Comps;
    EXPECT_EQ(ticket->MaxUseTicket(), 2);
    // The preset is the smaller of the tickets needed, 2, and those held, 1.
    EXPECT_EQ(c.mInputNum->GetText(), "1");
    EXPECT_EQ(c.mTmpownTicket->GetText(), "(当前拥有1)");

    Set(Cfg::PropsType::ResearchScroll, 5);
    struct Case
    {
        const char* typed;
        const char* shown;
    };
    for (const Case& k : {Case{"abc", "0"}, {"-5", "0"}, {"9", "5"}, {"4", "4"}, {"", "0"}})
    {
        // Setting the text runs the field's change handler, which writes the accepted count back.
        // Text that is no number, a negative one and an empty field become 0, and 9 is cut to the
        // 5 held.
        c.mInputNum->SetText(k.typed);
        EXPECT_EQ(c.mInputNum->GetText(), k.shown) << k.typed;
    }
    c.mInputNum->SetText("4");  // above the tickets needed: it stays
    EXPECT_EQ(c.mTmptotalTime->GetText(), "可加速时间:" + Game::TimeHelper::Seconds2MaxUnit(4 * t));
    Tap(c.mBtnAdd1->GetGameObject());
    Frame();
    // The plus button clamps to the tickets needed, unlike typing, which clamps to those held:
    // from 4 it lands on 2 instead of 5.
    EXPECT_EQ(c.mInputNum->GetText(), "2");

    // Tickets spent elsewhere after the count was set: nothing is spent, nothing moves.
    const int start = Record().ReSearchIngStarTime;
    // The field still says 2 while one ticket is held. The payment must fail as a whole, with the
    // start time, the ticket and the speed event count untouched.
    Set(Cfg::PropsType::ResearchScroll, 1);
    Tap(c.mBtnresearch->GetGameObject());
    Frame();
    EXPECT_EQ(Record().ReSearchIngStarTime, start);
    EXPECT_EQ(Held(Cfg::PropsType::ResearchScroll), BigInteger(1));
    EXPECT_EQ(m_Speeds, 0);

    // Paid: the time moves and the refresh beneath completes the research.
    Set(Cfg::PropsType::ResearchScroll, 5);
    // Typed again because the count may have been adjusted by the failed attempt. Two tickets
    // cover 2t seconds, more than the t + 1 that were left, so the research completes.
    c.mInputNum->SetText("2");
    Tap(c.mBtnresearch->GetGameObject());
    Frames(3);
    EXPECT_EQ(Held(Cfg::PropsType::ResearchScroll), BigInteger(3));
    EXPECT_EQ(m_Speeds, 1);
    EXPECT_EQ(Level(1), 1);
    // After a successful payment the popup closes itself; the refused one above left it open.
    EXPECT_EQ(Stack().GetWindow<UIReSearchTicket>(), nullptr);
}

TEST_F(ResearchWindowsTest, NoTicketHeldOpensTheGetMorePopup)
{
    Running(1, 100);
    Set(Cfg::PropsType::ResearchScroll, 0);
    OpenTree();
    UIReSearchTicket* ticket = Open<UIReSearchTicket>();
    ASSERT_NE(ticket, nullptr);
    // Two limits meet here: a ticket would be needed, but none is held, so the preset is 0.
    EXPECT_EQ(ticket->Comps.mInputNum->GetText(), "0");
    Tap(ticket->Comps.mBtnresearch->GetGameObject());
    Frames(3);
    EXPECT_EQ(m_Tips.back(), "道具不足！");
    // The get-more popup opens (and, with no pack of tickets on sale, closes itself again).
    EXPECT_NE(Stack().GetWindow<UIReSearchTicket>(), nullptr);
}

TEST_F(ResearchWindowsTest, ReopeningKeepsTheTreeAndScrollsAgain)
{
    UIReSearch* window = OpenTree();
    ASSERT_NE(window, nullptr);
    const ItemReSearchComps* first = window->CellOf(1);
    UniWindowHelper::CloseWindow<UIReSearch>();
    Frame();
    EXPECT_EQ(OpenTree(), window);
    // The same cell address shows that the tree was kept and not built a second time.
    EXPECT_EQ(window->CellOf(1), first);
    // A second pass that added rows again would leave more row components than rows.
    EXPECT_EQ(window->RowComps().size(), window->Rows().size());
}

}  // namespace Ostrand::UI::Testing
