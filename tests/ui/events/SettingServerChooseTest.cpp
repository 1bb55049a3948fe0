// The server choice: groups newest first after the recent entry, the cells of the recent entry
// (last character first) and of a group (newest server first), marks and tags, and the taps on the
// current and on another server.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../WindowFixture.h"
#include "Protocols.pb.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgService.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "ui/events/UIServerChoose.h"
#include "ui/shop/PooledCells.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;

// Servers 1..count (those in `full` full) and characters on `mine`, in that order.
std::shared_ptr<ProtoBuf::S2CGetServerData> Servers(int count, std::vector<int> mine, std::vector<int> full = {})
{
    // Ids run from 1 without gaps, and the characters keep the order of `mine`. That order
    // matters, because the recent entry reads the list from its end.
    auto data = std::make_shared<ProtoBuf::S2CGetServerData>();
    for (int id = 1; id <= count; ++id)
    {
        ProtoBuf::ServerData& server = *data->add_serverdatas();
        server.set_serverid(id);
        server.set_isfull(std::find(full.begin(), full.end(), id) != full.end());
    }
    for (int id : mine)
    {
        ProtoBuf::UserServerInfo& info = *data->add_infos();
        info.set_serverid(id);
        // The power carries the server id, so a cell that shows "P7" can only have taken its
        // character from server 7.
        info.set_power("P" + std::to_string(id));
    }
    return data;
}

// Reads the object's own flag and ignores its parents. A null component counts as inactive.
bool Active(const Platform::Component* c) { return c != nullptr && c->GetGameObject().ActiveSelf(); }

TEST(ServerChooseGroups, GroupsAreNewestFirstAfterTheRecentEntry)
{
    struct Case
    {
        // `limit` is the size of a group and the count rounds up: 25 servers by 10 give 3 groups,
        // 2 servers by 1 give 2.
        int servers, limit;
        int groups;
        std::vector<int> byPosition;  // the group at list positions 0.. (-1: recent)
    };
    // An exact multiple adds no empty group (20 by 10 gives 2), and with no servers the recent
    // entry is still there at position 0.
    const Case cases[] = {
        {25, 10, 3, {-1, 2, 1, 0}},
        {20, 10, 2, {-1, 1, 0}},
        {2, 10, 1, {-1, 0}},
        {2, 1, 2, {-1, 1, 0}},
        {0, 10, 0, {-1}},
    };
    for (const Case& c : cases)
    {
        const int groups = UIServerChoose::GroupCount(c.servers, c.limit);
        EXPECT_EQ(groups, c.groups) << c.servers;
        for (std::size_t p = 0; p < c.byPosition.size(); ++p)
        {
            // Past position 0 the group is `groups` minus the position: with 3 groups, position 1
            // is group 2 and position 3 is group 0.
            EXPECT_EQ(UIServerChoose::GroupAtPosition(int(p), groups), c.byPosition[p]) << c.servers << " at " << p;
        }
    }
    // Without a TbService row (the default data names groups 1 and 2) the name is the range.
    EXPECT_EQ(UIServerChoose::GroupName(2, 10), "21-30");
    // The range follows from the group and the limit alone: group 4 by 5 starts at 4 * 5 + 1 = 21
    // and ends at 25.
    EXPECT_EQ(UIServerChoose::GroupName(4, 5), "21-25");
    EXPECT_EQ(UIServerChoose::GroupName(-1, 10), "最近登录");
}

TEST(ServerChooseGroups, CellsListNewestFirstAndTheRecentEntryLastCharacterFirst)
{
    // The character order 3, 21, 7 is sorted neither up nor down, so the expected 7, 21, 3 can
    // only come from walking the list backwards. With 25 servers the top group is only half full.
    auto data = Servers(25, {3, 21, 7}, {21});
    struct Case
    {
        int group, i;
        int id;
        bool full;
        std::string power;
    };
    // A group's first cell is its highest existing server and each step goes one down. Group 2
    // starts at 25, so cell 4 is 21; group 1 starts at 20, so cell 9 is 11; group 0 starts at 10,
    // so cell 7 is 3. A server without a character has an empty power.
    const Case cases[] = {
        {-1, 0, 7, false, "P7"},  {-1, 1, 21, true, "P21"}, {-1, 2, 3, false, "P3"},
        {2, 0, 25, false, ""},    {2, 4, 21, true, "P21"},  {1, 0, 20, false, ""},
        {1, 9, 11, false, ""},    {0, 6, 4, false, ""},     {0, 7, 3, false, "P3"},
    };
    for (const Case& c : cases)
    {
        const UIServerChoose::ServerCell cell = UIServerChoose::CellAt(*data, c.group, c.i, 10);
        EXPECT_EQ(cell.ServerId, c.id) << c.group << "/" << c.i;
        EXPECT_EQ(cell.IsFull, c.full) << c.group << "/" << c.i;
        EXPECT_EQ(cell.Power, c.power) << c.group << "/" << c.i;
    }
    // The recent entry counts characters, not servers. Group 2 holds just 21 to 25, while group 0
    // has its full 10.
    EXPECT_EQ(UIServerChoose::CellCount(*data, -1, 10), 3);
    EXPECT_EQ(UIServerChoose::CellCount(*data, 2, 10), 5);
    EXPECT_EQ(UIServerChoose::CellCount(*data, 0, 10), 10);
    // A recent server the list lacks shows as not full.
    auto stray = Servers(2, {9}, {1, 2});
    // Both listed servers are full, so a "not full" for server 9 cannot have been picked up from
    // one of their rows.
    const UIServerChoose::ServerCell cell = UIServerChoose::CellAt(*stray, -1, 0, 10);
    EXPECT_EQ(cell.ServerId, 9);
    EXPECT_FALSE(cell.IsFull);
    // No characters: an empty recent entry.
    EXPECT_EQ(UIServerChoose::CellCount(*Servers(3, {}), -1, 10), 0);
}

// Opens the list directly on hand-made server data and records the tips and questions it raises,
// so the tests see what a tap asked for without any server behind it.
class SettingServerChooseTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // The base goes first because m_Data is used right after it.
        WindowTest::SetUp();
        m_Data->LoginData = std::make_shared<ProtoBuf::LoginData>();
        // Server 1 becomes the current one. The mark on its cell and the refusal of a tap on it
        // both depend on this id.
        m_Data->LoginData->set_serverid(1);
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& e) { m_Tips.push_back(e.Tips); });
        m_Listeners.Add<Game::ShowComfirmTipsEvent>([this](Game::ShowComfirmTipsEvent& e) { m_Confirms.push_back(e); });
    }
    void TearDown() override
    {
        // The listeners capture this fixture, so they are removed before the base takes its parts
        // down.
        m_Listeners.RemoveAll();
        WindowTest::TearDown();
    }
    template <class H>
    static H Bind(Platform::Transform& cell, const char* name)
    {
        H comps;
        // A failed bind is recorded as a test failure but does not stop the caller, which then
        // holds components that were not filled.
        EXPECT_TRUE(PooledCells::Bind(comps, cell, name));
        return comps;
    }
    UIServerChoose* OpenList(std::shared_ptr<ProtoBuf::S2CGetServerData> data)
    {
        UIServerChoose* window = Open<UIServerChoose>({data});
        // An ASSERT cannot be used in a function that returns a value, so each caller checks the
        // pointer again before using it.
        EXPECT_NE(window, nullptr);
        // The cells are looked up only after these frames have run.
        Frames(3);
        return window;
    }
    void Press(Platform::Component& button)
    {
        // Tap returns the object that was hit. Comparing it with the button catches anything lying
        // over it.
        EXPECT_EQ(Tap(button.GetGameObject()), &button.GetGameObject());
        Frame();
    }

    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Tips;
    std::vector<Game::ShowComfirmTipsEvent> m_Confirms;
};

TEST_F(SettingServerChooseTest, TheListOpensOnTheRecentEntryAndAGroupShowsItsServers)
{
    const int limit = Cfg::Global::TbCommon::Instance()->Data().ServiceNumLimit;
    // With a limit of 1 the two servers would fall into two groups, and the counts and cell
    // positions below would not hold.
    ASSERT_GE(limit, 2);
    // The two servers differ in every mark: server 1 is current, has a character and is not full,
    // while server 2 is full and has none.
    UIServerChoose* window = OpenList(Servers(2, {1}, {2}));
    ASSERT_NE(window, nullptr);
    Platform::LoopScrollRect& types = *window->Comps.mLVSRectServerTypes;
    Platform::LoopScrollRect& infos = *window->Comps.mLVSRectServersInfos;
    // The recent entry and the single group.
    ASSERT_EQ(types.TotalCount(), 2);
    EXPECT_EQ(window->ShownGroup(), -1);
    ASSERT_NE(types.CellOf(0), nullptr);
    ASSERT_NE(types.CellOf(1), nullptr);
    auto recent = Bind<ServerTypeComps>(*types.CellOf(0), "ItemServerType_Types_0");
    auto group = Bind<ServerTypeComps>(*types.CellOf(1), "ItemServerType_Types_0");
    EXPECT_EQ(recent.mTmpTypeName->GetText(), "最近登录");
    EXPECT_TRUE(Active(recent.mTransSelected));
    // Groups count from 0 but the table rows from 1, so group 0 takes its name from row 1.
    EXPECT_EQ(group.mTmpTypeName->GetText(),
              Game::L10nHelper::GetLanguage(Cfg::Global::TbService::Instance()->Get(1).Name));
    EXPECT_FALSE(Active(group.mTransSelected));
    ASSERT_EQ(infos.TotalCount(), 1);
    auto mine = Bind<ServerInfoComps>(*infos.CellOf(0), "ItemServerInfo_Infos_0");
    EXPECT_EQ(mine.mTmpName->GetText(), "1服");
    EXPECT_TRUE(Active(mine.mTransCur));
    EXPECT_EQ(mine.mTmpPower->GetText(), "P1");
    // The power and the "no role" label exclude each other: a cell shows the one or the other.
    EXPECT_FALSE(Active(mine.mTmpNoRole));

    Press(*group.mBtnSelect);
    EXPECT_EQ(window->ShownGroup(), 0);
    // The cells bound before the tap are read again here, so the selected mark has to move between
    // the same two cells.
    EXPECT_TRUE(Active(group.mTransSelected));
    EXPECT_FALSE(Active(recent.mTransSelected));
    ASSERT_EQ(infos.TotalCount(), 2);
    // The info list now has other content, so its cells are bound afresh. Cell 0 is server 2 and
    // cell 1 is server 1.
    auto newest = Bind<ServerInfoComps>(*infos.CellOf(0), "ItemServerInfo_Infos_0");
    auto oldest = Bind<ServerInfoComps>(*infos.CellOf(1), "ItemServerInfo_Infos_0");
    EXPECT_EQ(newest.mTmpName->GetText(), "2服");
    EXPECT_FALSE(Active(newest.mTransCur));
    EXPECT_TRUE(Active(newest.mTransTagFull));
    // A full server carries the full tag instead of the new one; server 1, which is not full,
    // carries the new one.
    EXPECT_FALSE(Active(newest.mTransTagNew));
    EXPECT_TRUE(Active(newest.mTmpNoRole));
    EXPECT_FALSE(Active(newest.mTmpPower));
    EXPECT_EQ(oldest.mTmpName->GetText(), "1服");
    EXPECT_TRUE(Active(oldest.mTransTagNew));

    // The current server: a tip, nothing else; another one asks first.
    Press(*oldest.mBtnSelect);
    // Comparing the whole list also proves that nothing before this tap raised a tip.
    EXPECT_EQ(m_Tips, std::vector<std::string>{Game::L10nHelper::GetLanguage(UIServerChoose::CurrentServerTextId)});
    EXPECT_TRUE(m_Confirms.empty());
    Press(*newest.mBtnSelect);
    ASSERT_EQ(m_Confirms.size(), 1u);
    EXPECT_EQ(m_Confirms[0].Title, Game::L10nHelper::GetLanguage(UIServerChoose::SwitchTitleId));
    // This question can be declined: tapping the mask does not confirm and there is a close
    // button.
    EXPECT_FALSE(m_Confirms[0].MaskIsConfirm);
    EXPECT_TRUE(m_Confirms[0].ShowClose);

    // Each opening starts on the recent entry again.
    Stack().CloseWindow("Ostrand.UI.UIServerChoose");
    Frames(2);
    window = OpenList(Servers(2, {1}));
    ASSERT_NE(window, nullptr);
    // Group 0 was showing when the window closed, so -1 proves that the selection is not carried
    // over.
    EXPECT_EQ(window->ShownGroup(), -1);
}

}  // namespace
}  // namespace Ostrand::UI
