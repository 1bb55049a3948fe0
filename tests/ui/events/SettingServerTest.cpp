// The settings window against the real ostrand-server: an exchange code granted once through the
// code panel and refused with the used-code tip the second time, a wrong code's tip, the server
// list of two servers, and the switch to server 2 (its own character, the queue off, the restart).
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/ServerProcess.h"
#include "../WindowFixture.h"
#include "Protocols.pb.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "liveops/DataMgrRanking.h"
#include "net/HttpNetTransport.h"
#include "platform/Application.h"
#include "platform/OffThreadWork.h"
#include "ui/events/UIServerChoose.h"
#include "ui/events/UISetting.h"
#include "ui/shop/PooledCells.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;
using Platform::BigInteger;

// The server learns this code from the file written in SetUp, so the test and the server agree on
// it by construction.
constexpr const char* Code = "OSTRAND-WELCOME";
constexpr int CodeGems = 150;

// Starts a server process for each test, logs in to it and sends the game's posts there, so that
// the windows run against real replies. The tips and questions are recorded as they are raised.
class SettingServerTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // The stream below does not create directories, so the folder has to exist first.
        std::filesystem::create_directories(m_Dir);
        const std::filesystem::path codes = m_Dir / "codes.json";
        {
            // The inner scope closes the stream, which puts the whole file on disk before the
            // server starts. The reward reads {"2": "150"}: props id 2, with the amount as text.
            std::ofstream out(codes);
            out << R"({"codes": [{"Code": ")" << Code << R"(", "Rewards": {"2": ")" << CodeGems << R"("}}]})";
        }
        m_Server = std::make_unique<Game::Testing::ServerProcess>(
            m_Dir / "server", std::vector<std::string>{"--package", OSTRAND_PACKAGE_DIR, "--codes", codes.string(),
                                                       "--server-list", "1,2"});
        // If the server did not start, its own output becomes the failure message.
        ASSERT_GT(m_Server->Port(), 0) << m_Server->Output();
        // The address is set before the base SetUp, but Inner only after it, since the HTTP
        // transport is built on m_Http. Nothing may be sent through m_Forward in between, while
        // Inner is still null.
        m_Forward.Url = m_Server->Url();
        WindowTest::SetUp();
        Platform::Application::Reset();
        m_HttpTransport = std::make_unique<Game::HttpNetTransport>(*m_Http);
        m_Forward.Inner = m_HttpTransport.get();
        m_Net->SetServiceAddress(m_Server->Url());
        auto login = m_Net->Login(true, 1, false);
        // Login runs over real HTTP, so frames have to pass until the reply is in.
        ASSERT_TRUE(Paced([&] { return login.IsDone(); }));
        const auto reply = login.Result();
        ASSERT_NE(reply, nullptr);
        // Login is called directly here, so the token and the login data that the windows work
        // with are set by hand from its reply.
        m_Net->SetToken(reply->logindata().token());
        m_Data->LoginData = std::make_shared<ProtoBuf::LoginData>(reply->logindata());
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& e) { m_Tips.push_back(e.Tips); });
        m_Listeners.Add<Game::ShowComfirmTipsEvent>([this](Game::ShowComfirmTipsEvent& e) { m_Confirms.push_back(e); });
    }
    void TearDown() override
    {
        m_Listeners.RemoveAll();
        WindowTest::TearDown();
        Platform::Application::Reset();
        // The process ends last, after the base has torn down the client side that talks to it.
        m_Server.reset();
    }
    // The fixture owns the forwarder and its address stays the same, so Inner can still be filled
    // in after this pointer was handed out.
    Game::INetTransport* NetTransport() override { return &m_Forward; }

    // Frames until `done`; a frame waits for an exchange in flight so the fake clock keeps pace.
    template <class Done>
    bool Paced(Done done, int frames = 3000)
    {
        // Returns false when the frames run out. `done` is tested before each frame, so a
        // condition that already holds costs no frame, and once more at the end, so one met by the
        // last frame still counts.
        const Platform::OffThreadWork& offThread = m_Engine->Operations().OffThread();
        for (int i = 0; i < frames && !done(); ++i)
        {
            // The count is taken before the frame, so an exchange that ends during the frame is
            // not waited for a second time.
            const std::uint64_t ended = offThread.Ended();
            Frame();
            if (offThread.Pending() > 0)
            {
                offThread.WaitForEnd(ended, Frame60);
            }
        }
        return done();
    }
    void Press(Platform::Component& button)
    {
        EXPECT_EQ(Tap(button.GetGameObject()), &button.GetGameObject());
        Frame();
    }
    BigInteger Gems() { return m_Data->GetPropsNum(Cfg::PropsType::Gem, 0); }
    bool HasTip(int id)
    {
        // The tips pile up over a test, so m_Tips is cleared before a step whose own tip is to be
        // checked.
        return std::find(m_Tips.begin(), m_Tips.end(), Game::L10nHelper::GetLanguage(id)) != m_Tips.end();
    }

    // Every exchange goes to the server over HTTP.
    class Forward final : public Game::INetTransport
    {
    public:
        // Borrowed from m_HttpTransport, not owned.
        Game::INetTransport* Inner = nullptr;
        std::string Url;
        std::unique_ptr<Game::INetExchange> Post(const std::string&, const std::string& body, double timeout) override
        {
            // The caller's address is dropped in favour of the server's. Get below keeps the
            // address it is given.
            return Inner->Post(Url, body, timeout);
        }
        std::unique_ptr<Game::INetExchange> Get(const std::string& url, double timeout) override
        {
            return Inner->Get(url, timeout);
        }
    };

    Forward m_Forward;
    std::unique_ptr<Game::Testing::ServerProcess> m_Server;
    std::unique_ptr<Game::HttpNetTransport> m_HttpTransport;
    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Tips;
    std::vector<Game::ShowComfirmTipsEvent> m_Confirms;
};

TEST_F(SettingServerTest, TheCodeIsGrantedOnceThenRefusedWithTheUsedTipAndAWrongCodeHasItsOwn)
{
    // The code pays props id 2, so the gem checks below only mean something while that id is the
    // gem.
    ASSERT_EQ(*m_Data->FindPropsId(Cfg::PropsType::Gem, 0), 2);
    UISetting* window = Open<UISetting>();
    ASSERT_NE(window, nullptr);
    Press(*window->Comps.mBtntab1);
    Press(*window->Comps.mSubTabSetCompsTabSet.mBtnCodeRewards);
    // The gain is measured against what the new character already owns, which need not be zero.
    const BigInteger before = Gems();
    window->Comps.mInputCode->SetText(Code);
    Press(*window->Comps.mBtnSendCodeRewards);
    ASSERT_TRUE(Paced([&] { return Gems() == before + BigInteger(CodeGems); }));
    // The panel stays open with its text; a second send is refused.
    EXPECT_EQ(window->Comps.mInputCode->GetText(), Code);
    // Drops whatever the grant itself has raised, so the next tip belongs to the second send.
    m_Tips.clear();
    Press(*window->Comps.mBtnSendCodeRewards);
    ASSERT_TRUE(Paced([&] { return !m_Tips.empty(); }));
    EXPECT_TRUE(HasTip(Game::DataMgrRanking::CodeUsedTextId));
    // Still one grant: 150 above the start, not 300.
    EXPECT_EQ(Gems(), before + BigInteger(CodeGems));
    m_Tips.clear();
    window->Comps.mInputCode->SetText("NO-SUCH-CODE");
    Press(*window->Comps.mBtnSendCodeRewards);
    ASSERT_TRUE(Paced([&] { return !m_Tips.empty(); }));
    EXPECT_TRUE(HasTip(Game::DataMgrRanking::CodeErrorTextId));
    // An empty input sends nothing.
    m_Tips.clear();
    window->Comps.mInputCode->SetText("");
    Press(*window->Comps.mBtnSendCodeRewards);
    // A condition that is never true just lets 30 frames pass, waiting for exchanges in flight, so
    // a reply to a wrongly sent request would have time to raise its tip.
    Paced([] { return false; }, 30);
    EXPECT_TRUE(m_Tips.empty());
}

TEST_F(SettingServerTest, TheServerListShowsBothServersAndASwitchLogsInThereAndEndsTheRun)
{
    UISetting* window = Open<UISetting>();
    ASSERT_NE(window, nullptr);
    Press(*window->Comps.mBtntab1);
    Press(*window->Comps.mSubTabSetCompsTabSet.mBtnServeChoose);
    // The list is waited for, as its data comes from the server and it need not be open on the
    // frame after the tap.
    ASSERT_TRUE(Paced([&] { return Stack().GetWindow<UIServerChoose>() != nullptr; }));
    UIServerChoose* list = Stack().GetWindow<UIServerChoose>();
    Frames(3);
    const auto data = list->s2cGetServerData();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->serverdatas_size(), 2);
    // The login in SetUp made the only character so far, on server 1.
    ASSERT_EQ(data->infos_size(), 1);
    EXPECT_EQ(data->infos(0).serverid(), 1);
    EXPECT_EQ(list->Comps.mLVSRectServerTypes->TotalCount(), 2);

    ServerTypeComps group;
    ASSERT_NE(list->Comps.mLVSRectServerTypes->CellOf(1), nullptr);
    // Position 0 is the recent entry, so position 1 is the one group holding both servers.
    ASSERT_TRUE(PooledCells::Bind(group, *list->Comps.mLVSRectServerTypes->CellOf(1), "ItemServerType_Types_0"));
    Press(*group.mBtnSelect);
    ServerInfoComps second;
    ASSERT_NE(list->Comps.mLVSRectServersInfos->CellOf(0), nullptr);
    ASSERT_TRUE(PooledCells::Bind(second, *list->Comps.mLVSRectServersInfos->CellOf(0), "ItemServerInfo_Infos_0"));
    // The newest server comes first, so cell 0 should be server 2. The name is checked before the
    // tap, because a switch to server 1 would be refused.
    ASSERT_EQ(second.mTmpName->GetText(), "2服");
    Press(*second.mBtnSelect);
    ASSERT_EQ(m_Confirms.size(), 1u);
    // No dialog is shown to answer, so the test confirms by running the callback kept in the
    // recorded event.
    m_Confirms[0].OnConfirm();
    // The second question is the restart notice, which comes once the switch has gone through.
    ASSERT_TRUE(Paced([&] { return m_Confirms.size() == 2; }));
    EXPECT_FALSE(m_Net->enable);
    EXPECT_EQ(m_Confirms[1].Title, Game::L10nHelper::GetLanguage(UIServerChoose::RestartTitleId));
    // The notice cannot be declined: the mask confirms as well and there is no close button. The
    // quit itself waits for that confirmation.
    EXPECT_TRUE(m_Confirms[1].MaskIsConfirm);
    EXPECT_FALSE(m_Confirms[1].ShowClose);
    EXPECT_FALSE(Platform::Application::IsQuitRequested());
    m_Confirms[1].OnConfirm();
    EXPECT_TRUE(Platform::Application::IsQuitRequested());
    // The server now holds a second character of this device, on server 2.
    m_Net->Swtich(true);
    auto* ranking = dynamic_cast<Game::DataMgrRanking*>(m_Data);
    ASSERT_NE(ranking, nullptr);
    auto again = ranking->RequestServerDatas();
    ASSERT_TRUE(Paced([&] { return again.IsDone(); }));
    // The data is the second part of the result.
    const auto reply = again.Result();
    ASSERT_NE(reply.second, nullptr);
    ASSERT_EQ(reply.second->infos_size(), 2);
    // The character on server 2 follows the older one in the list, the order that lets the recent
    // entry show the last one first.
    EXPECT_EQ(reply.second->infos(1).serverid(), 2);
}

}  // namespace
}  // namespace Ostrand::UI
