// The ranking event and the progress rankings over a fixture record: podium slots by the reply,
// other players' names as plain text, rank bands and the own reward, score tasks and rounds paid
// once, go-there destinations, score texts by kind, and a failed request that keeps the list.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../WindowFixture.h"
#include "Protocols.pb.h"
#include "config/ranking/CfgTopRankingActivity.h"
#include "core/data/DataMgrCore.h"
#include "core/events/UIControlEvents.h"
#include "liveops/DataMgrRanking.h"
#include "liveops/FamilyRef.h"
#include "platform/EventBus.h"
#include "ui/events/UIProgressRanking.h"
#include "ui/events/UITopRanking.h"
#include "ui/shop/PooledCells.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;
using Cfg::RankActivity;

// One player's line in a made-up reply. An empty Name stands for a player without a nickname, and
// Title and Leader may be left out.
struct Entry
{
    int Uid;
    std::string Name;
    int Rank;
    std::uint64_t Score;
    int Title = 0;
    int Leader = 0;
};

// Builds the server's reply. Entries keep the order given, with no sorting by rank, and the
// player's own line goes into its separate field, so the player can hold a rank without being in
// the list.
std::shared_ptr<ProtoBuf::S2CGetRankingDetails> Details(const std::vector<Entry>& entries, Entry own)
{
    auto reply = std::make_shared<ProtoBuf::S2CGetRankingDetails>();
    const auto fill = [](const Entry& e, ProtoBuf::RankingData& data)
    {
        data.mutable_basedata()->set_uid(e.Uid);
        data.mutable_basedata()->set_nickname(e.Name);
        data.mutable_basedata()->set_playertitle(e.Title);
        data.mutable_basedata()->set_leaderid(e.Leader);
        data.set_ranknum(e.Rank);
        data.set_rankscore(e.Score);
    };
    for (const Entry& e : entries)
    {
        fill(e, *reply->add_rankingdatas());
    }
    fill(own, *reply->mutable_userrankingdata());
    return reply;
}

// Looks at the node's own switch and ignores its parents, so a slot can count as shown while the
// panel around it is hidden.
bool Shown(const Platform::Component* c)
{
    return c != nullptr && c->GetGameObject().ActiveSelf();
}

class RankingWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The login data may not exist yet, and the uid set below needs it. That uid is how a row
        // can be matched to the player.
        if (Game::DataMgrCore* core = Game::DataMgrCore::Instance(); core != nullptr && !core->LoginData)
        {
            core->LoginData = std::make_shared<ProtoBuf::LoginData>();
        }
        Game::DataMgrCore::Instance()->LoginData->set_uid(Uid);
        Record().NickName = "Me Now";
        // Requests to the game server pass only with a session.
        m_Net->SetToken("token");
        // Go-there buttons are observed through this event: the listener stores each destination,
        // and the tests compare the stored pairs.
        listeners.Add<Game::OpenMainTabUIEvent>([this](Game::OpenMainTabUIEvent& e)
                                                { tabs.emplace_back(e.Index, e.SubIndex); });
    }
    void TearDown() override
    {
        // The listener captures this fixture, so it is removed before the base class takes the
        // rest down.
        listeners.RemoveAll();
        WindowTest::TearDown();
    }

    // Opens the window with one board and its ready-made reply; the second half of both pairs
    // stays empty. The player's rank comes in as an argument, while the score is taken from the
    // reply's own line.
    UITopRanking* OpenEvent(RankActivity kind, int rank, std::shared_ptr<ProtoBuf::S2CGetRankingDetails> details)
    {
        // The score must be read here, because details is moved from further down.
        Game::RankingInfo info{static_cast<int>(kind), 2000000000, rank, details->userrankingdata().rankscore()};
        // The boards the player holds make the badge nodes the window shows.
        static Game::FamilyRef<Game::DataMgrRanking> ref;
        // The record's boards are replaced, not added to, so a test that opens several windows has
        // one board at a time. The red dots are refreshed after the list is set and before the
        // window opens.
        ref.WithRecord()->rankingInfos = std::vector<Game::RankingInfo>{info};
        ref.WithRecord()->RefreshTopRankingRedDots();
        UITopRanking::InfoPair infos{info, std::nullopt};
        UITopRanking::DetailsPair pair{std::move(details), nullptr};
        UITopRanking* window = Open<UITopRanking>({infos, pair});
        EXPECT_TRUE(window != nullptr && FramesUntil([window] { return !window->IsOpening(); }));
        Frame();
        return window;
    }
    // Taps a UIButtonSuper; its click fires the frame after the tap.
    void Press(const Platform::Component& button)
    {
        ASSERT_TRUE(button.GetGameObject().ActiveInHierarchy());
        // Tap returns the object that took the tap. Comparing it with the button catches a tap
        // that landed on something else.
        EXPECT_EQ(Tap(button.GetGameObject()), &button.GetGameObject());
        Frames(2);
    }
    // The pending request of a message, answered with `data` (or failed).
    bool Answer(int msgId, const google::protobuf::Message* data)
    {
        // Goes from the newest request back and skips finished ones, so a message sent twice can
        // be answered twice. The reply id is the request id plus one.
        for (auto it = m_Transport.Posts.rbegin(); it != m_Transport.Posts.rend(); ++it)
        {
            ProtoBuf::C2SPacket packet;
            if (!it->State->Done && packet.ParseFromString(it->Body) && packet.msgid() == msgId)
            {
                // A refusal as the server answers one: an error code.
                it->State->Result = data != nullptr ? Game::Testing::Reply(msgId + 1, *data)
                                                    : Game::Testing::Reply(msgId + 1, ProtoBuf::S2CGetUserInfo(),
                                                                           ProtoBuf::ErrorCode_Param_Error);
                // Done is set after Result, so a request marked finished already has its answer.
                // The false below means that nothing was waiting under this id.
                it->State->Done = true;
                return true;
            }
        }
        return false;
    }
    // The kind named in the latest details request, or 0 when none was sent or it does not parse.
    int RequestedKind() const
    {
        const auto sent = Sent(ProtoBuf::Msg_C2S_GetRankingDetails);
        ProtoBuf::C2SGetRankingDetails ask;
        return !sent.empty() && ask.ParseFromString(sent.back().data()) ? ask.type() : 0;
    }
    const Cfg::Ranking::CfgTopRankingActivity& Row(RankActivity kind)
    {
        const auto* row = Cfg::Ranking::TbTopRankingActivity::Instance()->GetOrDefault(kind);
        EXPECT_NE(row, nullptr);
        return *row;
    }
    Platform::BigInteger Held(int propsId) { return m_Data->GetPropsNum(propsId); }

    Platform::ListenerGroup listeners;
    // Index and SubIndex of each event in the order they arrived.
    std::vector<std::pair<int, int>> tabs;
};

// --- the ranking event ------------------------------------------------------------------------

TEST_F(RankingWindowsTest, PodiumShowsAsManySlotsAsEntriesAndNamesAsPlainText)
{
    struct Case
    {
        int Entries;
    };
    // No entries, fewer than the three podium slots, and more than them.
    for (const Case c : {Case{0}, Case{2}, Case{5}})
    {
        std::vector<Entry> entries;
        for (int i = 0; i < c.Entries; ++i)
        {
            // Entry i has uid 100 + i, rank i + 1 and score 900 - i. Only the first is named, and
            // its name carries markup.
            entries.push_back({100 + i, i == 0 ? "<color=red>Boss</color>" : "", i + 1, 900u - i});
        }
        if (c.Entries > 3)
        {
            // The fourth entry becomes the player, under a name that differs from the one in the
            // record.
            entries[3] = {Uid, "Me Before", 4, 500};
        }
        UITopRanking* window = OpenEvent(RankActivity::MagicGearScoreRank, 4, Details(entries, {Uid, "", 4, 500}));
        ASSERT_NE(window, nullptr);
        for (int slot = 0; slot < 3; ++slot)
        {
            EXPECT_EQ(Shown(window->Comps.mTopRankingShowCompsTopsList[slot].mGameObject), slot < c.Entries)
                << c.Entries << " entries, slot " << slot;
        }
        // The list counts the podium players as well: five entries give five rows, not two.
        EXPECT_EQ(window->Comps.mLVSRectRanking->TotalCount(), c.Entries);
        if (c.Entries > 0)
        {
            const Platform::Text& name = *window->Comps.mTopRankingShowCompsTopsList[0].mTmpName;
            EXPECT_EQ(name.GetText(), "<color=red>Boss</color>");
            // With rich text off, the tags in another player's name appear as typed and cannot
            // style the label.
            EXPECT_FALSE(name.RichText());
        }
        if (c.Entries > 1)
        {
            // A player without a nickname gets a guest name ending in the uid; the second entry
            // has uid 101.
            EXPECT_EQ(window->Comps.mTopRankingShowCompsTopsList[1].mTmpName->GetText(), "游客101");
        }
        if (c.Entries > 3)
        {
            // The own row shows the name the player has now, not the one the server kept.
            Platform::Transform* row = window->Comps.mLVSRectRanking->CellOf(3);
            // CellOf can return null, so the row is checked before it is dereferenced for binding.
            ASSERT_NE(row, nullptr);
            TopRankingRankComps cell;
            ASSERT_TRUE(PooledCells::Bind(cell, *row, "ItemTopRankingRank_Ranks_0"));
            EXPECT_EQ(cell.mTmpName->GetText(), "Me Now");
            EXPECT_TRUE(Shown(cell.mTransBgSelf));
        }
        // Closed between cases so that the next OpenEvent starts with a new window.
        Stack().CloseWindow(Platform::TypeName<UITopRanking>());
        Frames(2);
    }
}

TEST_F(RankingWindowsTest, RankBandsAndOwnReward)
{
    Cfg::Ranking::CfgTopRankingActivity cfg;
    // Each key is the last rank of its band, and a band starts one past the key before it: 3
    // followed by 10 gives 4 to 10. The rewards stay empty because these two functions are checked
    // on the keys alone.
    for (int key : {1, 2, 3, 10, 50})
    {
        cfg.RankRewards.emplace(key, std::vector<Cfg::Item>{});
    }
    const std::vector<std::pair<int, int>> want = {{1, 1}, {2, 2}, {3, 3}, {4, 10}, {11, 50}};
    EXPECT_EQ(UITopRanking::RankBands(cfg), want);
    struct Case
    {
        int Rank;
        std::optional<int> Key;
    };
    // The own key is the first one not below the rank: 7 falls to 10, and 50 still belongs to 50.
    // Rank 60 lies past the last band, and 0 or -1 is no rank, so those give no key.
    for (const Case c : {Case{1, 1}, Case{3, 3}, Case{7, 10}, Case{50, 50}, Case{60, std::nullopt},
                         Case{0, std::nullopt}, Case{-1, std::nullopt}})
    {
        EXPECT_EQ(UITopRanking::OwnRewardKey(cfg, c.Rank), c.Key) << "rank " << c.Rank;
    }

    // In the window: the row of the player's band is marked and its rewards are the own reward.
    const auto& row = Row(RankActivity::MagicGearScoreRank);
    // The reply lists no players, so the marked band can only come from the player's own rank of
    // 7.
    UITopRanking* window = OpenEvent(RankActivity::MagicGearScoreRank, 7, Details({}, {Uid, "", 7, 10}));
    ASSERT_NE(window, nullptr);
    const auto bands = UITopRanking::RankBands(row);
    for (std::size_t k = 0; k < window->Comps.mTRRewardsCompsRewardsList.size(); ++k)
    {
        const TRRewardsComps& shown = window->Comps.mTRRewardsCompsRewardsList[k];
        // The window has a fixed set of reward rows; those beyond the configured bands must be
        // hidden.
        ASSERT_EQ(Shown(shown.mGameObject), k < bands.size());
        if (k < bands.size())
        {
            const auto [first, last] = bands[k];
            EXPECT_EQ(Shown(shown.mTransBgSelf), first <= 7 && 7 <= last) << k;
        }
    }
    const auto key = UITopRanking::OwnRewardKey(row, 7);
    // Asserted because the next line dereferences the key and uses the found entry directly.
    ASSERT_TRUE(key);
    const auto& items = row.RankRewards.find(*key)->second;
    for (std::size_t c = 0; c < window->Comps.mItemPropNumCompsMyRewardsList.size(); ++c)
    {
        EXPECT_EQ(Shown(window->Comps.mItemPropNumCompsMyRewardsList[c].mTransroot), c < items.size());
    }
}

TEST_F(RankingWindowsTest, ReachedTasksAndTheRoundPayOnceThenTheNextRoundShows)
{
    const RankActivity kind = RankActivity::MagicGearScoreRank;
    const auto& row = Row(kind);
    // A second round must be configured, or there would be nothing to show after the first is
    // paid.
    ASSERT_GE(row.TaskRewards.size(), 2u);
    std::uint64_t top = 0;
    // The highest target of the first round becomes the player's score, so that all its tasks are
    // reached at once.
    for (const auto& [target, items] : row.TaskRewards[0])
    {
        top = std::max<std::uint64_t>(top, std::uint64_t(target));
    }
    UITopRanking* window = OpenEvent(kind, 1, Details({}, {Uid, "", 1, top}));
    ASSERT_NE(window, nullptr);
    Press(*window->Comps.mBtntab2);
    ASSERT_EQ(window->ShownPanel(), 2);
    const auto& rows = window->Comps.mTopRankingTaskCompsTaskList;
    std::size_t k = 0;
    // Rows are matched to targets by position, in the order the container yields them; k moves
    // along with the loop.
    for (const auto& [target, items] : row.TaskRewards[0])
    {
        const TopRankingTaskComps& task = rows[k];
        EXPECT_FALSE(Shown(task.mTransGo));
        EXPECT_FLOAT_EQ(task.mRectBar->SizeDelta().x, 200.0f) << target;
        // The score is not capped at the target: with targets of 100 and 300, the first row would
        // read 300/100.
        EXPECT_EQ(task.mTmpProgress->GetText(), std::to_string(top) + "/" + std::to_string(target));
        EXPECT_TRUE(Shown(window->Comps.mTransRoundNotComplete) == false);
        const int id = items.front().Id;
        // The amount is read again before each claim, since several tasks may pay the same item
        // and an earlier payment would hide a missing one.
        const Platform::BigInteger before = Held(id);
        Press(*task.mBtnGet);
        EXPECT_GT(Held(id), before) << "target " << target;
        EXPECT_FALSE(Shown(task.mBtnGet)) << "a claimed task offers no second claim";
        ++k;
    }
    // Every task claimed: the round's button pays the round once and the next round shows.
    ASSERT_TRUE(Shown(window->Comps.mBtnGetRoundRewards));
    const int roundId = row.TaskRoundRewards[0].front().Id;
    const Platform::BigInteger before = Held(roundId);
    Press(*window->Comps.mBtnGetRoundRewards);
    EXPECT_GT(Held(roundId), before);
    const Platform::BigInteger paid = Held(roundId);
    // The title is searched for the digit 2, the number of the round now showing.
    EXPECT_NE(window->Comps.mTmpTaskTitle->GetText().find('2'), std::string::npos) << window->Comps.mTmpTaskTitle->GetText();
    // The same score may or may not complete the second round as well. If its button is up,
    // pressing it must not pay the first round's item again.
    if (Shown(window->Comps.mBtnGetRoundRewards))
    {
        Press(*window->Comps.mBtnGetRoundRewards);
    }
    EXPECT_EQ(Held(roundId), paid) << "round 1 paid once";
}

TEST_F(RankingWindowsTest, ATaskBelowItsTargetLeadsWhereThatScoreRises)
{
    struct Case
    {
        RankActivity Kind;
        std::pair<int, int> Tab;
    };
    // Each kind is paired with the tab and sub-tab its go-there button must ask for.
    for (const Case& c : {Case{RankActivity::MagicGearScoreRank, {0, 10}}, Case{RankActivity::GemDungRank, {3, -1}},
                         Case{RankActivity::ProgressMineDepth, {4, -1}}})
    {
        // A kind without a row in the configuration table is passed over, as there is no event to
        // open.
        if (Cfg::Ranking::TbTopRankingActivity::Instance()->GetOrDefault(c.Kind) == nullptr)
        {
            continue;
        }
        // Emptied for each case, so the size check below counts this press alone.
        tabs.clear();
        // A score of 0 keeps the first task below its target, so its button leads away instead of
        // claiming.
        UITopRanking* window = OpenEvent(c.Kind, 0, Details({}, {Uid, "", 0, 0}));
        ASSERT_NE(window, nullptr);
        Press(*window->Comps.mBtntab2);
        const TopRankingTaskComps& task = window->Comps.mTopRankingTaskCompsTaskList[0];
        EXPECT_TRUE(Shown(task.mTransGo));
        // The bar keeps a width of 18 at zero progress, against 200 when the task is reached.
        EXPECT_FLOAT_EQ(task.mRectBar->SizeDelta().x, 18.0f);
        Press(*task.mBtnGet);
        // Going there also closes the ranking window.
        EXPECT_FALSE(Stack().HasWindow(Platform::TypeName<UITopRanking>()));
        ASSERT_EQ(tabs.size(), 1u);
        EXPECT_EQ(tabs[0], c.Tab) << static_cast<int>(c.Kind);
    }
}

TEST_F(RankingWindowsTest, ARowOpensItsPlayersCardAndAFailedRequestShowsNothing)
{
    // The player is third and not in the list, so both rows belong to other players.
    UITopRanking* window =
        OpenEvent(RankActivity::MagicGearScoreRank, 2, Details({{77, "Other", 1, 50}, {88, "Third", 2, 40}}, {Uid, "", 3, 1}));
    ASSERT_NE(window, nullptr);
    // The ASSERTs inside return from this lambda only; the test itself continues after a failed
    // one.
    const auto press = [&](int idx)
    {
        Platform::Transform* row = window->Comps.mLVSRectRanking->CellOf(idx);
        ASSERT_NE(row, nullptr);
        TopRankingRankComps cell;
        ASSERT_TRUE(PooledCells::Bind(cell, *row, "ItemTopRankingRank_Ranks_0"));
        Press(*cell.mBtnBg);
    };
    // The refused request is for the second row, uid 88. No card may open for it.
    press(1);
    EXPECT_TRUE(Answer(ProtoBuf::Msg_C2S_GetUserInfo, nullptr));
    Frames(3);
    EXPECT_FALSE(Stack().HasWindow("Ostrand.UI.UIUserInfo"));
    // A refusal must not block the next press: the second request has to go out, and it asks for
    // uid 77 from the first row.
    press(0);
    const auto sent = Sent(ProtoBuf::Msg_C2S_GetUserInfo);
    ASSERT_EQ(sent.size(), 2u);
    ProtoBuf::C2SGetUserInfo ask;
    ASSERT_TRUE(ask.ParseFromString(sent.back().data()));
    EXPECT_EQ(ask.uid(), 77);
    ProtoBuf::S2CGetUserInfo card;
    card.mutable_basedata()->set_uid(77);
    // The refused request is already done, so this answers the newer one.
    EXPECT_TRUE(Answer(ProtoBuf::Msg_C2S_GetUserInfo, &card));
    EXPECT_TRUE(FramesUntil([&] { return Stack().HasWindow("Ostrand.UI.UIUserInfo"); }));
}

// --- the progress rankings --------------------------------------------------------------------

TEST_F(RankingWindowsTest, ProgressKindsAskTheServerAndShowTheirScoreTexts)
{
    UIProgressRanking* window = Open<UIProgressRanking>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(FramesUntil([window] { return !window->IsOpening(); }));
    Frame();
    ASSERT_EQ(window->ToggleDats().size(), 7u);
    // Opening the window is enough to send the first request, for the main stage; no option has
    // been chosen yet.
    EXPECT_EQ(RequestedKind(), static_cast<int>(RankActivity::ProgressMainStage));
    // Ranks in the reply's order 3, 1, 2 land on slots 2, 1, 0.
    auto reply = Details({{13, "Third", 3, 0}, {11, "<b>First</b>", 1, 0}, {12, "Second", 2, 0}}, {Uid, "", 0, 0});
    ASSERT_TRUE(Answer(ProtoBuf::Msg_C2S_GetRankingDetails, reply.get()));
    // The answer is handled on a later frame, so the slots are read only once the details have
    // arrived.
    ASSERT_TRUE(FramesUntil([window] { return window->Details() != nullptr; }));
    const auto& slots = window->Comps.mProgressRankInfoCompsRanksList;
    EXPECT_EQ(slots[0].mTmpNickName->GetText(), "Second");
    EXPECT_EQ(slots[1].mTmpNickName->GetText(), "<b>First</b>");
    EXPECT_FALSE(slots[1].mTmpNickName->RichText());
    EXPECT_EQ(slots[2].mTmpNickName->GetText(), "Third");
    // A main-stage score of 0 shows stage 1.
    EXPECT_EQ(slots[1].mTmpStage->GetText(), *window->GetActivityValue(1));

    // Option is the position in the drop-down and also the index into ToggleDats, which gives the
    // kind to request.
    struct Case
    {
        int Option;
        std::uint64_t Score;
        std::string Text;
    };
    for (const Case& c : {Case{1, 5, "5级"}, Case{2, 3, "难度3"}, Case{5, 9, "难度9"}, Case{6, 7, "7米"}})
    {
        // Changing the option has to send a new request, checked right below through the latest
        // one sent.
        window->Comps.mTmpDdStageType->SetValue(c.Option);
        Frame();
        EXPECT_EQ(RequestedKind(), window->ToggleDats()[c.Option]);
        // Only rank 1: the other slots are hidden, not left with the earlier reply's players.
        auto one = Details({{21, "Solo", 1, c.Score}}, {Uid, "", 0, 0});
        ASSERT_TRUE(Answer(ProtoBuf::Msg_C2S_GetRankingDetails, one.get()));
        // Details still holds the previous reply, so a null check would pass too early. The row
        // count and the score identify the new one; the first case follows a reply of three rows,
        // and the scores 5, 3, 9 and 7 all differ.
        ASSERT_TRUE(FramesUntil([&] {
            return window->Details() != nullptr && window->Details()->rankingdatas_size() == 1 &&
                   window->Details()->rankingdatas(0).rankscore() == c.Score;
        }));
        EXPECT_EQ(slots[1].mTmpStage->GetText(), c.Text);
        EXPECT_TRUE(Shown(slots[1].mGameObject));
        EXPECT_FALSE(Shown(slots[0].mGameObject));
        EXPECT_FALSE(Shown(slots[2].mGameObject));
    }
    // A failed request keeps the list and the podium.
    const ProtoBuf::S2CGetRankingDetails* kept = window->Details();
    // Option 3 was not used by the loop, which ended on 6, so this is a real change and sends a
    // request to refuse.
    window->Comps.mTmpDdStageType->SetValue(3);
    Frame();
    ASSERT_TRUE(Answer(ProtoBuf::Msg_C2S_GetRankingDetails, nullptr));
    Frames(3);
    EXPECT_EQ(window->Details(), kept);
    // One row and the name Solo are what the last successful reply, for option 6, left behind.
    EXPECT_EQ(window->Comps.mLVSRectRank->TotalCount(), 1);
    EXPECT_EQ(slots[1].mTmpNickName->GetText(), "Solo");
}

}  // namespace
}  // namespace Ostrand::UI
