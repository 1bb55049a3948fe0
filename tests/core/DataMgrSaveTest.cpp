// The save and upload marks of the data manager, stepped frame by frame on a fake clock.
#include "DataFixture.h"

#include <set>

#include "core/events/BattleControlEvents.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

class DataMgrSaveTest : public DataTest
{
protected:
    // Logs a player in with a token, so uploads go out, and lets the login's own save pass.
    void LoginWithToken()
    {
        ProtoBuf::S2CLogin reply;
        reply.mutable_logindata()->set_uid(Uid);
        reply.mutable_logindata()->set_token("tok-123");
        reply.mutable_logindata()->set_auth("auth-1");
        m_Net->SetToken("tok-123");
        // The load asks for the ranking boards and for unfinished paid orders first, ahead of any
        // reply a test scripted for later requests; there are none.
        m_Transport.Script.push_front(Testing::Reply(10607, ProtoBuf::S2CPayAllUnfinishedOrdersGet()));
        m_Transport.Script.push_front(Testing::Reply(10501, ProtoBuf::S2CGetAlltRankingInfos()));
        m_Data->Login(reply);
        Step();
    }

    // Marks set before the given frames; returns the frames (1-based) after which the device store
    // held the record as it stood in that frame.
    std::vector<int> SavedFrames(const std::vector<std::pair<int, bool>>& marks, int frames)
    {
        std::vector<int> saved;
        ++m_Run;
        for (int frame = 1; frame <= frames; ++frame)
        {
            const std::string name = "run-" + std::to_string(m_Run) + "-frame-" + std::to_string(frame);
            m_Data->Data()->NickName = name;
            for (const auto& [at, delayed] : marks)
            {
                if (at == frame)
                {
                    m_Data->SaveData(delayed);
                }
            }
            Step();
            if (StoredRecord(Uid).find("\"" + name + "\"") != std::string::npos)
            {
                saved.push_back(frame);
            }
        }
        return saved;
    }

    // Upload requests; the transport's own attempts of one request carry its Guid again.
    int Uploads() const
    {
        std::set<std::string> guids;
        for (const ProtoBuf::C2SPacket& packet : Sent(ProtoBuf::Msg_C2S_UploadData))
        {
            guids.insert(packet.guid());
        }
        return static_cast<int>(guids.size());
    }

    static constexpr int Uid = 42;
    int m_Run = 0;
};

TEST_F(DataMgrSaveTest, MarksSaveAtTheRightFrame)
{
    // Frames are 0.25 s: a delayed save runs once its timer is strictly above 5 s, at frame 21 after
    // a mark before frame 1.
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, bool>> marks;  // (frame, delayed)
        std::vector<int> saved;
    };
    const Case cases[] = {
        {"delayed mark saves after more than 5 s", {{1, true}}, {21}},
        {"ten marks save 5 s after the first",
         {{1, true},
          {3, true},
          {8, true},
          {12, true},
          {20, true},
          {21, true},
          {22, true},
          {23, true},
          {24, true},
          {25, true}},
         {21, 42}},
        {"immediate mark saves at the next frame", {{4, false}}, {4}},
        {"delayed then immediate saves at once", {{1, true}, {5, false}}, {5}},
        {"immediate then delayed still saves at once", {{5, false}, {5, true}}, {5}},
        {"no mark, no save", {}, {}},
    };
    // The login's own upload goes first, so its window does not move a save.
    m_Transport.Script.push_back(Testing::Reply(10201, ProtoBuf::S2CUploadData()));
    LoginWithToken();
    Steps(24);
    for (const Case& c : cases)
    {
        EXPECT_EQ(SavedFrames(c.marks, 50), c.saved) << c.name;
    }
}

TEST_F(DataMgrSaveTest, AChangeIsUploadedOnceItsWindowPassesAndNoMoreOftenThanTheWindow)
{
    // The login's own save: the upload timer has counted only that one frame since creation, so the
    // record goes up when the 5-s window passes, with no later change needed.
    for (int i = 0; i < 4; ++i)
    {
        m_Transport.Script.push_back(Testing::Reply(10201, ProtoBuf::S2CUploadData()));
    }
    LoginWithToken();
    EXPECT_EQ(Uploads(), 0);
    Steps(18);
    EXPECT_EQ(Uploads(), 0);
    Steps(3);
    ASSERT_EQ(Uploads(), 1);
    EXPECT_EQ(m_Data->syncNetTimer, DataMgr::TimerIdle);

    // One delayed change arms both timers together; its save comes 5 s later and its upload at the
    // next frame, once the device holds it.
    m_Data->Data()->NickName = "Delayed";
    m_Data->SaveData(true);
    Steps(21);
    EXPECT_EQ(Uploads(), 1);
    EXPECT_NE(StoredRecord(Uid).find("\"Delayed\""), std::string::npos);
    Steps(1);
    ASSERT_EQ(Uploads(), 2);
    std::string body = Sent(ProtoBuf::Msg_C2S_UploadData).back().data();
    ProtoBuf::C2SUploadData upload;
    ASSERT_TRUE(upload.ParseFromString(body));
    std::string text = upload.data();
    DataMgr::EnDecrypt(text, "tok-123");
    EXPECT_EQ(text, RecordJson::ToJson(*m_Data->Data()));
    EXPECT_NE(text.find("\"Delayed\""), std::string::npos);

    // A change every frame for 10 s: one upload per window, the last one with the last change.
    for (int frame = 0; frame < 40; ++frame)
    {
        m_Data->Data()->NickName = "Busy-" + std::to_string(frame);
        m_Data->SaveData(false);
        Step();
    }
    Steps(24);
    EXPECT_EQ(Uploads(), 4);
    text = Sent(ProtoBuf::Msg_C2S_UploadData).back().data();
    ASSERT_TRUE(upload.ParseFromString(text));
    text = upload.data();
    DataMgr::EnDecrypt(text, "tok-123");
    EXPECT_NE(text.find("\"Busy-39\""), std::string::npos);
}

// The frame of the change a text carries ("Change-<frame>" in its name), -1 for none.
int ChangeFrame(const std::string& text)
{
    const std::string mark = "\"NickName\":\"Change-";
    const auto at = text.find(mark);
    return at == std::string::npos ? -1 : std::stoi(text.substr(at + mark.size()));
}

TEST_F(DataMgrSaveTest, EveryUploadedTextIsInTheDeviceStoreBeforeItsRequestGoesOut)
{
    // A kill right after a request went out must leave the device no older than the server: when a
    // text goes up, the store itself (not the in-memory scope) already holds it or a newer one.
    for (int i = 0; i < 8; ++i)
    {
        m_Transport.Script.push_back(Testing::Reply(10201, ProtoBuf::S2CUploadData()));
    }
    LoginWithToken();
    std::size_t seen = 0;
    for (int frame = 0; frame < 200; ++frame)
    {
        if (frame % 7 == 0)
        {
            m_Data->Data()->NickName = "Change-" + std::to_string(frame);
            m_Data->SaveData(frame % 2 == 0);
        }
        Step();
        const auto sent = Sent(ProtoBuf::Msg_C2S_UploadData);
        for (; seen < sent.size(); ++seen)
        {
            ProtoBuf::C2SUploadData upload;
            ASSERT_TRUE(upload.ParseFromString(sent[seen].data()));
            std::string text = upload.data();
            DataMgr::EnDecrypt(text, "tok-123");
            const auto stored = RecordJson::FromJson<LocalData>(m_Store->GetString("GlobalData"));
            const auto record = stored.StringDatas.find(DataMgr::RecordKey(Uid));
            ASSERT_NE(record, stored.StringDatas.end()) << "frame " << frame;
            EXPECT_GE(ChangeFrame(record->second), ChangeFrame(text)) << "upload " << seen << " at frame " << frame;
            if (ChangeFrame(record->second) == ChangeFrame(text))
            {
                EXPECT_EQ(record->second, text) << "upload " << seen << " at frame " << frame;
            }
        }
    }
    EXPECT_GE(seen, 5u);
}

TEST_F(DataMgrSaveTest, AnUploadDueWhileOneIsInFlightWaitsForItAndThenCarriesTheNewerRecord)
{
    LoginWithToken();
    Steps(21);  // the login's upload is sent and not answered yet
    ASSERT_EQ(Uploads(), 1);
    m_Data->Data()->NickName = "Newer";
    m_Data->SaveData(false);
    Steps(24);
    EXPECT_EQ(Uploads(), 1);
    EXPECT_NE(StoredRecord(Uid).find("\"Newer\""), std::string::npos);  // the device save is not held up

    m_Transport.Script.push_back(Testing::Reply(10201, ProtoBuf::S2CUploadData()));
    m_Transport.CompleteLast(Testing::Reply(10201, ProtoBuf::S2CUploadData()));
    Steps(3);
    ASSERT_EQ(Uploads(), 2);
    std::string text;
    ProtoBuf::C2SUploadData upload;
    ASSERT_TRUE(upload.ParseFromString(Sent(ProtoBuf::Msg_C2S_UploadData).back().data()));
    text = upload.data();
    DataMgr::EnDecrypt(text, "tok-123");
    EXPECT_NE(text.find("\"Newer\""), std::string::npos);
}

TEST_F(DataMgrSaveTest, FailedUploadAsksThePlayerThenRetriesAndUploadsGoOnAfterwards)
{
    Platform::ListenerGroup listeners(m_Engine->Events());
    std::vector<bool> battle;
    listeners.Add<BattleRunSwitchEvent>([&](BattleRunSwitchEvent& e) { battle.push_back(e.Running); });
    // The login's own upload fails.
    m_Transport.Script.push_back(
        Testing::Reply(10201, ProtoBuf::S2CUploadData(), ProtoBuf::ErrorCode_Server_Error));
    LoginWithToken();
    Steps(24);
    ASSERT_EQ(m_Presenter.Tips.size(), 1u);
    EXPECT_EQ(m_Presenter.Tips[0].TitleId, 20101);
    EXPECT_EQ(m_Presenter.Tips[0].TipsId, 20102);
    EXPECT_TRUE(m_Presenter.Tips[0].MaskIsConfirm);
    EXPECT_FALSE(m_Presenter.Tips[0].ShowClose);
    EXPECT_FALSE(m_Net->enable);
    EXPECT_EQ(battle, std::vector<bool>{false});
    EXPECT_EQ(m_Data->syncNetTimer, DataMgr::TimerBlocked);

    // While the player is asked, further changes start no second upload.
    m_Data->Data()->NickName = "Asked";
    m_Data->SaveData(false);
    Steps(30);
    EXPECT_EQ(Uploads(), 1);

    m_Transport.Script.push_back(Testing::Reply(10201, ProtoBuf::S2CUploadData()));
    m_Presenter.Tips[0].OnConfirm();
    Steps(3);
    EXPECT_EQ(Uploads(), 2);
    EXPECT_TRUE(m_Net->enable);
    EXPECT_EQ(battle, (std::vector<bool>{false, true}));

    // The retry carried the text from before the dialog; the change made meanwhile follows one
    // window later, and uploads did not stop for the rest of the run.
    m_Transport.Script.push_back(Testing::Reply(10201, ProtoBuf::S2CUploadData()));
    m_Transport.Script.push_back(Testing::Reply(10201, ProtoBuf::S2CUploadData()));
    Steps(22);
    ASSERT_EQ(Uploads(), 3);
    ProtoBuf::C2SUploadData upload;
    ASSERT_TRUE(upload.ParseFromString(Sent(ProtoBuf::Msg_C2S_UploadData).back().data()));
    std::string text = upload.data();
    DataMgr::EnDecrypt(text, "tok-123");
    EXPECT_NE(text.find("\"Asked\""), std::string::npos);
    m_Data->SaveData(true);
    Steps(22);
    EXPECT_EQ(Uploads(), 4);
}

TEST_F(DataMgrSaveTest, TokenErrorEndsTheUploadWithoutARetryLoop)
{
    LoginWithToken();
    m_Transport.Script.push_back(
        Testing::Reply(10201, ProtoBuf::S2CUploadData(), ProtoBuf::ErrorCode_Token_Error));
    Steps(24);
    // Only the client's own quit dialog shows; the data manager does not ask for a retry.
    for (const ConfirmTips& tips : m_Presenter.Tips)
    {
        EXPECT_NE(tips.TitleId, 20101);
    }
    EXPECT_TRUE(m_Net->Token().empty());
    EXPECT_EQ(m_Data->syncNetTimer, DataMgr::TimerIdle);
    m_Data->SaveData(false);
    Steps(30);
    EXPECT_EQ(Uploads(), 1);
}

TEST_F(DataMgrSaveTest, NoRecordNoSave)
{
    Steps(30);
    EXPECT_EQ(m_Data->syncTimer, DataMgr::TimerIdle);
    EXPECT_TRUE(m_Local->GlobalData().StringDatas.empty());
}

TEST_F(DataMgrSaveTest, GuideListsAndSettingsMarkSaves)
{
    LoginWithToken();
    struct Case
    {
        const char* name;
        std::function<void()> change;
        bool marks;
    };
    const Case cases[] = {
        {"new running guide", [&] { m_Data->AddDoingGuides(7); }, true},
        {"running guide again", [&] { m_Data->AddDoingGuides(7); }, false},
        {"remove running guide", [&] { m_Data->RemoveDoingGuides(7); }, true},
        {"remove absent guide", [&] { m_Data->RemoveDoingGuides(99); }, true},
        {"completed guide", [&] { m_Data->SetCompletedGuide(3); }, true},
        {"completed guide again", [&] { m_Data->SetCompletedGuide(3); }, false},
        {"shake", [&] { m_Data->SetShake(false); }, true},
        {"music", [&] { m_Data->SetPlayMusic(false); }, true},
        {"sound", [&] { m_Data->SetPlaySound(false); }, true},
        {"power", [&] { m_Data->SetPower(false); }, true},
        {"name", [&] { m_Data->SetCustomName("Rook"); }, false},
    };
    for (const Case& c : cases)
    {
        Step();
        ASSERT_EQ(m_Data->syncTimer, DataMgr::TimerIdle) << c.name;
        c.change();
        EXPECT_EQ(m_Data->syncTimer == DataMgr::TimerNow, c.marks) << c.name;
    }
    EXPECT_EQ(m_Data->Data()->DoingGuides, std::vector<int>{});
    EXPECT_EQ(m_Data->Data()->DoneGuides, std::vector<int>{3});
    EXPECT_FALSE(m_Data->IsShake() || m_Data->IsPlayMusic() || m_Data->IsPlaySound() || m_Data->IsPower());
}

TEST_F(DataMgrSaveTest, PauseAndQuitSaveTheRecordAndBothScopes)
{
    LoginWithToken();
    m_Data->Data()->NickName = "before-pause";
    m_Local->Saver().OnApplicationPause(false);
    EXPECT_EQ(m_Store->GetString("GlobalData").find("before-pause"), std::string::npos);
    m_Local->Saver().OnApplicationPause(true);
    EXPECT_NE(m_Store->GetString("GlobalData").find("before-pause"), std::string::npos);
    m_Data->Data()->NickName = "before-quit";
    m_Local->Saver().OnApplicationQuit();
    EXPECT_NE(m_Store->GetString("GlobalData").find("before-quit"), std::string::npos);
    EXPECT_EQ(m_Store->GetString("42"), R"({"IntDatas":{},"FloatDatas":{},"StringDatas":{}})");
}

TEST(DataMgrMaskTest, MaskingIsItsOwnInverse)
{
    struct Case
    {
        std::string data;
        std::string token;
    };
    const Case cases[] = {
        {R"({"UId":1,"NickName":"x"})", "abc"},
        {"ab", "a-much-longer-token"},
        {"", "t"},
        {std::string("\x00\xff\x10", 3), "\xc3\xa9\xe4\xb8\xad"},  // a token beyond ASCII
    };
    for (const Case& c : cases)
    {
        std::string bytes = c.data;
        ASSERT_TRUE(DataMgr::EnDecrypt(bytes, c.token));
        if (!c.data.empty())
        {
            EXPECT_NE(bytes, c.data);
        }
        ASSERT_TRUE(DataMgr::EnDecrypt(bytes, c.token));
        EXPECT_EQ(bytes, c.data);
    }
    // Only the first characters of a long token are used, and a non-ASCII character counts with the
    // low byte of its UTF-16 unit (U+00E9 -> 0xE9).
    std::string two = "ab";
    DataMgr::EnDecrypt(two, "xyzzy");
    EXPECT_EQ(two, std::string({static_cast<char>('a' ^ 'x'), static_cast<char>('b' ^ 'y')}));
    std::string one = "a";
    DataMgr::EnDecrypt(one, "\xc3\xa9");
    EXPECT_EQ(one, std::string(1, static_cast<char>('a' ^ 0xE9)));
    // An empty token changes nothing instead of dividing by zero.
    std::string untouched = "abc";
    EXPECT_FALSE(DataMgr::EnDecrypt(untouched, ""));
    EXPECT_EQ(untouched, "abc");
}

}  // namespace
}  // namespace Ostrand::Game
