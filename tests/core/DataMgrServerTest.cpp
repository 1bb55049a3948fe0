// A device logs in to the real ostrand-server, plays, quits and starts again.
#include "../support/ServerProcess.h"
#include "DeviceRun.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

TEST(DataMgrServerTest, NewDeviceRecordIsSavedUploadedAndReadBack)
{
    const auto root = FreshDir("DataMgrServerTest");
    ServerProcess server(root / "server");
    ASSERT_GT(server.Port(), 0);
    int uid = 0;
    std::string auth;
    {
        DeviceRun first(root / "device", server.Url());
        ASSERT_TRUE(first.LogIn());
        ASSERT_TRUE(first.data->LoginData);
        EXPECT_TRUE(first.data->LoginData->isnew());
        uid = first.data->Data()->UId;
        auth = first.data->LoginData->auth();
        EXPECT_GT(uid, 0);
        EXPECT_EQ(first.data->Data()->MainStageId, 1);
        // Play a little: the upload timer has run since start-up, so the change's delayed save uploads.
        first.Steps(24);
        first.data->Data()->NickName = "Played";
        first.data->SaveData(true);
        first.Steps(22);
        EXPECT_TRUE(first.Idle());
        first.Quit();
        EXPECT_TRUE(first.presenter.Tips.empty());
    }
    {
        DeviceRun second(root / "device", server.Url());
        ASSERT_TRUE(second.LogIn());
        EXPECT_FALSE(second.data->LoginData->isnew());
        EXPECT_EQ(second.data->Data()->UId, uid);
        EXPECT_EQ(second.data->Data()->NickName, "Played");
    }
    {
        // The same device after its data was wiped, given its credential: the server's copy comes back.
        DeviceRun wiped(root / "wiped-device", server.Url());
        wiped.local->SetString("AuthKey", auth, true);
        ASSERT_TRUE(wiped.LogIn());
        EXPECT_EQ(wiped.data->Data()->UId, uid);
        EXPECT_EQ(wiped.data->Data()->NickName, "Played");
    }
}

}  // namespace
}  // namespace Ostrand::Game
