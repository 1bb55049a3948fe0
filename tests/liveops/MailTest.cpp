// The mail box: the day's configured mails, device-made and server mails, taking them inside their
// window, the removals and the badge.
#include <gtest/gtest.h>

#include "Protocols.pb.h"
#include "ShopFixture.h"
#include "core/events/UIControlEvents.h"
#include "ui/shell/UIMainTab.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

// Every row pays a different amount of prop 1, so a test can tell which row was posted from the
// amount alone: 11 is the daily free mail, 22 the ad mail, 33 the notice for weekday 7, 44 the
// mail for weekday 1, and 55 the one that waits for GearSummon.
std::map<std::string, std::string> MailSources()
{
    auto sources = ShopSources();
    sources["output_tbmail"] = Rows({
        R"({"Id": 1, "MailType": "Free", "Condition": null, "SendType": 0, "SaveTime": 600, "Title": 0, "Content": 0, "Rewards": [{"DropsId": 1, "Num": "11", "Possibility": 0}]})",
        R"({"Id": 2, "MailType": "Ad", "Condition": null, "SendType": 0, "SaveTime": 600, "Title": 0, "Content": 0, "Rewards": [{"DropsId": 1, "Num": "22", "Possibility": 0}]})",
        R"({"Id": 3, "MailType": "Notice", "Condition": null, "SendType": 7, "SaveTime": 0, "Title": 0, "Content": 0, "Rewards": [{"DropsId": 1, "Num": "33", "Possibility": 0}]})",
        R"({"Id": 4, "MailType": "Free", "Condition": null, "SendType": 1, "SaveTime": 600, "Title": 0, "Content": 0, "Rewards": [{"DropsId": 1, "Num": "44", "Possibility": 0}]})",
        R"({"Id": 5, "MailType": "Free", "Condition": "GearSummon", "SendType": 0, "SaveTime": 600, "Title": 0, "Content": 0, "Rewards": [{"DropsId": 1, "Num": "55", "Possibility": 0}]})",
    });
    // Mail has no requirement and is open from the start, while GearSummon needs 50 on its Stage
    // condition, which keeps row 5 locked for the player of these tests.
    sources["global_tbsystemunlock"] = Rows(
        {R"({"Id": 1, "SystemUnLockTypes": ["Shop", "Mail"], "NumRequire": 0, "UnlockDay": 0, "LoginDay": 0, "SystemName": 0, "Condition": "None"})",
         R"({"Id": 2, "SystemUnLockTypes": ["GearSummon"], "NumRequire": 50, "UnlockDay": 0, "LoginDay": 0, "SystemName": 0, "Condition": "Stage"})"});
    return sources;
}

class MailTest : public ShopTest
{
protected:
    std::map<std::string, std::string> Sources() const override { return MailSources(); }
    // The three managers are created before the base login, so they already exist while it runs;
    // the token follows afterwards.
    void LogIn() override
    {
        auto& singletons = m_Engine->Singletons();
        m_RedDots = singletons.CreateSingleton<RedDotMgr>();
        m_Unlocks = singletons.CreateSingleton<SystemUnLockMgr>();
        m_Popups = singletons.CreateSingleton<WindowPopupMgr>();
        ShopTest::LogIn();
        m_Net->SetToken("token-1");  // as after a server login
    }
    std::vector<CMailData>& Mails() { return *Record().MailDatas->Mails; }
    std::vector<CMailData>& ClientMails() { return *Record().MailDatas->ClientMail; }
    // Reads the first reward of each mail, so every mail passed in must carry at least one. The
    // result keeps the order of the list, which lets a test check posting order too.
    static std::vector<std::string> Amounts(const std::vector<CMailData>& mails)
    {
        std::vector<std::string> amounts;
        for (const CMailData& mail : mails)
        {
            amounts.push_back((*mail.Rewards)[0].Value.ToString());
        }
        return amounts;
    }
    // Builds a mail paying 7 of prop 1. The id is made from start, end and statue but not recType,
    // so two mails that differ in recType alone would share an id.
    static CMailData Mail(int start, int end, int statue = 0, int recType = 0)
    {
        CMailData mail;
        mail.Id = "m-" + std::to_string(start) + "-" + std::to_string(end) + "-" + std::to_string(statue);
        mail.Time = start;
        mail.StartTime = start;
        mail.EndTime = end;
        mail.Statue = statue;
        mail.RecType = recType;
        mail.Rewards = std::vector<KeyValuePair<int, Platform::BigInteger>>{{1, Platform::BigInteger(7)}};
        return mail;
    }
    // Server mails as the login reply carries them.
    void ServerLogin(const std::vector<std::pair<std::string, std::string>>& idAndAmount, int start, int end)
    {
        // Amounts go into the login reply as text under prop 2, so turning them into numbers is
        // left to InitMail. It reads m_Data->LoginData, which is why the reply is stored before
        // the call.
        auto login = std::make_shared<ProtoBuf::LoginData>();
        for (const auto& [id, amount] : idAndAmount)
        {
            ProtoBuf::MailData* mail = login->add_maildatas();
            mail->set_id(id);
            mail->set_starttime(start);
            mail->set_endtime(end);
            mail->set_time(start);
            (*mail->mutable_rewards())[2] = amount;
        }
        m_Data->LoginData = login;
        m_Data->InitMail();
    }
    // Drives a task for up to 100 turns, answering waiting mail requests before each step. A task
    // that is still not done fails the expectation and yields T{}, so Result() is never read from
    // an unfinished task.
    template <class T>
    T Run(Platform::Task<T>& task)
    {
        for (int i = 0; i < 100 && !task.IsDone(); ++i)
        {
            Serve();
            Steps(1);
        }
        EXPECT_TRUE(task.IsDone());
        return task.IsDone() ? task.Result() : T{};
    }
    // A separate overload because ASSERT_TRUE returns from the function without a value and so
    // needs a void one; it stops before Result() when the task did not finish.
    void Run(Platform::Task<void>& task)
    {
        for (int i = 0; i < 100 && !task.IsDone(); ++i)
        {
            Serve();
            Steps(1);
        }
        ASSERT_TRUE(task.IsDone());
        task.Result();
    }
    // Answers the pending mail requests with the queued replies, in order.
    void Serve()
    {
        for (auto& post : m_Transport.Posts)
        {
            ProtoBuf::C2SPacket packet;
            // A request stays pending when no reply is queued, which lets a test hold one open on
            // purpose. Other message ids are passed over here and use up no reply.
            if (post.State->Done || post.State->Abandoned || m_MailReplies.empty() ||
                !packet.ParseFromString(post.Body) || packet.msgid() != ProtoBuf::Msg_C2S_OpMailDatas)
            {
                continue;
            }
            ProtoBuf::S2CPacket reply;
            reply.ParseFromString(*m_MailReplies.front().Body);
            // The reply was queued before the request existed, so the guid of the request it now
            // answers has to be copied in at this point.
            reply.set_guid(packet.guid());
            post.State->Result = RawBody(reply.SerializeAsString());
            post.State->Done = true;
            m_MailReplies.pop_front();
        }
    }
    std::deque<NetExchangeResult> m_MailReplies;
    // Decodes the most recently sent mail operation. If none was sent the result is a default
    // message, so callers check its fields rather than assume a request went out.
    ProtoBuf::C2SOpMailDatas LastOp()
    {
        const auto sent = Sent(ProtoBuf::Msg_C2S_OpMailDatas);
        ProtoBuf::C2SOpMailDatas op;
        if (!sent.empty())
        {
            op.ParseFromString(sent.back().data());
        }
        return op;
    }
    int Now() const { return static_cast<int>(m_Now); }
};

TEST_F(MailTest, TheDaysStepPostsEveryDayAndWeekdayRowsButNeverAdOrLockedOnes)
{
    struct Case
    {
        int Day;  // of March 2024
        std::vector<std::string> Posted;
    };
    // 10 March 2024 is a Sunday and matches SendType 7, the 11th is a Monday and matches SendType
    // 1, and the 12th matches neither, so just the daily row is posted.
    for (const Case& c : {Case{10, {"11", "33"}}, Case{11, {"11", "44"}}, Case{12, {"11"}}})
    {
        Mails().clear();
        SetNow(DayClock(2024, 3, c.Day, 12));
        m_Data->AddMail();
        EXPECT_EQ(Amounts(Mails()), c.Posted) << "March " << c.Day;
    }
    // The tab bar posts the day's mails when the feature unlocks.
    Mails().clear();
    // The clock still stands on Tuesday the 12th after the loop, so the unlock posts the daily row
    // and neither weekday row.
    UI::UIMainTab tab;
    tab.OnSystemUnLockChange(Cfg::SystemUnLockType::Mail);
    EXPECT_EQ(Amounts(Mails()), (std::vector<std::string>{"11"}));
    // Sunday's notice: the fallback title and the ten-year life of a row without one.
    Mails().clear();
    SetNow(DayClock(2024, 3, 10, 12));
    m_Data->AddMail();
    // On Sunday the rows are posted in table order: index 0 is row 1 with its 600 seconds, index 1
    // is row 3, whose SaveTime of 0 selects NoSaveTimeSeconds.
    EXPECT_EQ(Mails()[1].Title, std::string(DataMgrMail::PlainMailTitle));
    EXPECT_EQ(Mails()[1].EndTime, Now() + DataMgrMail::NoSaveTimeSeconds);
    EXPECT_EQ(Mails()[0].EndTime, Now() + 600);
    // Both mails are posted at the same clock time, so the time alone could not keep their ids
    // apart.
    EXPECT_NE(Mails()[0].Id, Mails()[1].Id);
}

TEST_F(MailTest, AMailIsTakenOnlyStrictlyInsideItsWindowAndOnce)
{
    const int t = Now();
    struct Case
    {
        CMailData Mail;
        bool Taken;
    };
    // Both ends of the window are exclusive: a mail is taken when StartTime < now < EndTime and
    // its Statue is not yet 2.
    const std::vector<Case> cases = {
        {Mail(t, t + 100), false},        // starts now: not yet
        {Mail(t - 100, t), false},        // ends now: no more
        {Mail(t - 1, t + 1), true},       // inside
        {Mail(t - 1, t + 1, 1), true},    // read still counts
        {Mail(t - 1, t + 1, 2), false},   // already taken
    };
    for (const Case& c : cases)
    {
        ClientMails() = {c.Mail};
        // The mail is passed from the stored list, not as a copy, so the new Statue can be read
        // back there. The list must not be changed while the task still uses that element.
        auto receive = m_Data->ReceiveMail(ClientMails()[0]);
        EXPECT_EQ(Run(receive), c.Taken) << *c.Mail.Id;
        EXPECT_EQ(ClientMails()[0].Statue, c.Taken ? 2 : c.Mail.Statue) << *c.Mail.Id;
    }
    // One that ends now is not yet expired.
    ClientMails() = {Mail(t - 100, t), Mail(t - 100, t - 1)};
    // Expiry needs EndTime < now, while taking needs now < EndTime. A mail that ends exactly at t
    // is therefore no longer taken and not yet removed: t stays, t - 1 goes.
    auto expire = m_Data->RemoveLimitTimeMail();
    EXPECT_TRUE(Run(expire));
    ASSERT_EQ(ClientMails().size(), 1u);
    EXPECT_EQ(ClientMails()[0].EndTime, t);
}

TEST_F(MailTest, TheShownListPutsAdMailsFirstThenOldestAndTheBadgeFollowsWhatIsLeft)
{
    const int t = Now();
    // The mail from t - 30 has RecType 1 and is the ad mail. The client mail from t - 20 has
    // Statue 2, already taken, yet it still belongs in the shown list.
    Mails() = {Mail(t - 10, t + 100), Mail(t - 30, t + 100, 0, 1)};
    ClientMails() = {Mail(t - 20, t + 100, 2)};
    std::vector<int> order;
    for (const CMailData* mail : m_Data->GenShowMailData())
    {
        order.push_back(mail->Time - t);
    }
    EXPECT_EQ(order, (std::vector<int>{-30, -20, -10}));
    // Index 1 is the client mail from t - 20, which the list marks with MailType 1; mails from the
    // server carry 2.
    EXPECT_EQ(m_Data->ShowMailDatas[1]->MailType, 1);

    EXPECT_TRUE(m_Data->RefMailRedPoint());
    EXPECT_TRUE(m_RedDots->IsLogicAlreadyShow(RedDotMgr::Mail, RedDotType::RedDot));
    // Taking the plain mail leaves just the ad mail open, since the client mail was taken from the
    // start. The badge has to switch from RedDot to Ad, not show both.
    Mails()[0].Statue = 2;
    EXPECT_TRUE(m_Data->RefMailRedPoint());
    EXPECT_TRUE(m_RedDots->IsLogicAlreadyShow(RedDotMgr::Mail, RedDotType::Ad));
    EXPECT_FALSE(m_RedDots->IsLogicAlreadyShow(RedDotMgr::Mail, RedDotType::RedDot));

    // Delete-read drops the taken ones only.
    auto removal = m_Data->RemoveSeeMail();
    Run(removal);
    EXPECT_EQ(Mails().size(), 1u);
    EXPECT_TRUE(ClientMails().empty());
}

TEST_F(MailTest, DeviceMailsAreKeptOnceEvenAfterASecondLogin)
{
    // If this repeated call added a second listener, the event sent further down would be stored
    // twice and the list would hold three mails instead of two.
    m_Data->InitMail();  // as a second login does
    const auto& shopItem = Cfg::Purchase::TbShopItem::Instance()->Get(Offers::Gems);
    m_Data->AddClientShopMail(shopItem);
    ASSERT_EQ(ClientMails().size(), 1u);
    EXPECT_EQ(ClientMails()[0].Content, std::string(DataMgrMail::ReissueText));
    EXPECT_EQ(Amounts(ClientMails()), (std::vector<std::string>{"300"}));

    SendClientMailEvent::SendEventMessage(std::make_shared<CMailData>(Mail(Now() - 1, Now() + 10)));
    EXPECT_EQ(ClientMails().size(), 2u);
    // Kept at the next frame, not after the delayed save.
    Step();
    EXPECT_NE(StoredRecord(Uid).find(*ClientMails()[1].Id), std::string::npos);
}

TEST_F(MailTest, ServerMailsComeFromTheLoginAndABadAmountDropsThemAll)
{
    const int t = Now();
    // The suffix A stands for a thousand, so 3.5A becomes 3500.
    ServerLogin({{"s1", "1200"}, {"s2", "3.5A"}}, t - 10, t + 100);
    ASSERT_EQ(m_Data->ServerMails.size(), 2u);
    EXPECT_EQ((*m_Data->ServerMails[1].Rewards)[0].Value.ToString(), "3500");
    EXPECT_EQ(m_Data->ServerMails[0].MailType, 2);

    LogCapture log;
    // The amount of s1 is readable, but s3 fails and takes s1 with it. The two mails from the
    // earlier login are gone as well, and the failure is logged once.
    ServerLogin({{"s1", "1200"}, {"s3", "lots"}}, t - 10, t + 100);
    EXPECT_TRUE(m_Data->ServerMails.empty());
    EXPECT_EQ(log.Count(Platform::LogType::Error, "InitMail"), 1);
}

TEST_F(MailTest, AServerMailIsTakenOnlyWhenTheServerAccepts)
{
    const int t = Now();
    ServerLogin({{"s1", "5"}}, t - 10, t + 100);
    // The refusal comes first and the same mail is then tried again: Statue must still be 0 after
    // the refusal, or the second attempt could not succeed.
    m_MailReplies.push_back(Reply(10802, ProtoBuf::S2COpMailDatas(), ProtoBuf::ErrorCode_Param_Error));
    auto refused = m_Data->ReceiveMail(m_Data->ServerMails[0]);
    EXPECT_FALSE(Run(refused));
    EXPECT_EQ(m_Data->ServerMails[0].Statue, 0);

    m_MailReplies.push_back(Reply(10802, ProtoBuf::S2COpMailDatas()));
    auto accepted = m_Data->ReceiveMail(m_Data->ServerMails[0]);
    EXPECT_TRUE(Run(accepted));
    EXPECT_EQ(m_Data->ServerMails[0].Statue, 2);
    const auto op = LastOp();
    ASSERT_EQ(op.ids_size(), 1);
    EXPECT_EQ(op.ids(0), "s1");
    EXPECT_EQ(op.mailstate(), ProtoBuf::MailState_Receive);
}

TEST_F(MailTest, ServerDeletionsRemoveByIdAndARefusalKeepsThem)
{
    const int t = Now();
    ServerLogin({{"old", "1"}, {"new", "2"}}, t - 10, t - 1);
    // Both mails were built to end at t - 1. Moving the second one's end to t + 100 leaves "old"
    // as the single expired mail.
    m_Data->ServerMails[1].EndTime = t + 100;
    m_MailReplies.push_back(Reply(10802, ProtoBuf::S2COpMailDatas(), ProtoBuf::ErrorCode_Param_Error));
    auto refused = m_Data->RemoveLimitTimeMail();
    EXPECT_FALSE(Run(refused));
    EXPECT_EQ(m_Data->ServerMails.size(), 2u);

    // A mail added in front while the request is out does not shift what is removed.
    auto expire = m_Data->RemoveLimitTimeMail();
    // The insert moves "old" from index 0 to 1 while the request waits for its reply. Removal by
    // the old index would delete the inserted mail; removal by id leaves that mail at 0 and "new"
    // at 1.
    m_Data->ServerMails.insert(m_Data->ServerMails.begin(), Mail(t - 5, t + 100));
    m_MailReplies.push_back(Reply(10802, ProtoBuf::S2COpMailDatas()));
    EXPECT_TRUE(Run(expire));
    ASSERT_EQ(m_Data->ServerMails.size(), 2u);
    EXPECT_EQ(m_Data->ServerMails[1].Id, "new");
    EXPECT_EQ(LastOp().mailstate(), ProtoBuf::MailState_Del);
}

TEST_F(MailTest, TakingAMailGrantsItsRewardsInOrderAndSkipsAPropThePackageLacks)
{
    CMailData mail = Mail(Now() - 1, Now() + 10);
    // The unknown prop 9999 sits between two valid ones, so the 3 of prop 2 arrives only if the
    // grant carries on after the failed lookup.
    mail.Rewards = std::vector<KeyValuePair<int, Platform::BigInteger>>{
        {1, Platform::BigInteger(5)}, {9999, Platform::BigInteger(1)}, {2, Platform::BigInteger(3)}};
    const Platform::BigInteger gold = Held(1);
    const Platform::BigInteger gems = Held(2);
    LogCapture log;
    mail.Handler(nullptr);
    EXPECT_EQ(Held(1), gold + Platform::BigInteger(5));
    EXPECT_EQ(Held(2), gems + Platform::BigInteger(3));
    EXPECT_EQ(log.Count(Platform::LogType::Error, "no props row 9999"), 1);
}

}  // namespace
}  // namespace Ostrand::Game
