// The game from boot to its main page, run as the real executable against the real server process.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "platform/PackageManifest.h"

namespace Ostrand::EndToEnd
{
namespace
{

// Compared with the run's list as one whole text, so a milestone that is absent, repeated or out
// of order fails the test. A returning account goes from 6001 straight to 100000, without the 4000
// and 4001 of a first run.
constexpr const char* MainPageMilestones = "1000,1010,1011,2000,3000,3001,6000,6001,100000";
// A new account sees the opening show once, before the main page.
constexpr const char* FirstRunMilestones = "1000,1010,1011,2000,3000,3001,6000,6001,4000,4001,100000";

// GoogleTest gives a null test info outside a running test, so this may be called only while one
// runs; a fixture's member initialisers already count as such.
std::string TestName()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

// Replaces one file of the package in `packageDir` and lists it again in the manifest under a new
// package version, as a content server with a newer package would hold it.
void ChangePackageFile(const std::filesystem::path& packageDir, const std::string& assetPath,
                       const std::string& bytes, const std::string& version)
{
    // The temporary stream closes at the end of this statement, so the new bytes are on disk
    // before the manifest lists the file again.
    std::ofstream(packageDir / assetPath, std::ios::binary | std::ios::trunc) << bytes;
    auto manifest = Platform::PackageManifest::Load(packageDir);
    // A fatal assertion returns from this helper only: the calling test records the failure and
    // goes on.
    ASSERT_TRUE(manifest);
    const auto* entry = manifest->Find(assetPath);
    ASSERT_NE(entry, nullptr) << assetPath;
    // Copied by value, because `entry` points at what the manifest handed out and AddFile is about
    // to change that manifest.
    const std::vector<std::string> tags = entry->Tags;
    ASSERT_TRUE(manifest->AddFile(packageDir, assetPath, tags));
    manifest->PackageVersion = version;
    ASSERT_TRUE(manifest->Save(packageDir));
}

// A table data file of the package.
std::string SomeTableFile(const std::filesystem::path& packageDir)
{
    auto manifest = Platform::PackageManifest::Load(packageDir);
    // With no manifest the loop walks an empty list. The conditional yields a temporary copy of
    // the list, which lives until the loop ends, and the path is returned by value.
    for (const auto& file : manifest ? manifest->Files : std::vector<Platform::PackageFileEntry>{})
    {
        // rfind from position 0 matches at the start only, so this is a prefix test; the first
        // file that passes wins, whatever follows the prefix.
        if (file.Path.rfind("Assets/Res/TableDatas/global_tbcommon", 0) == 0)
        {
            return file.Path;
        }
    }
    return {};
}

// GoogleTest builds a new fixture for each test, so each gets a directory under its own name and
// no test sees another's server or client store.
class StartupEndToEnd : public ::testing::Test
{
protected:
    std::filesystem::path m_Dir = FreshDir(TestName());
};

TEST_F(StartupEndToEnd, ANewDeviceReachesTheMainPageAndComesBackToTheSameAccount)
{
    Server server(m_Dir / "server", BuildPath("content"));
    ASSERT_NE(server.Port(), 0);

    const GameResult first = RunGame(m_Dir / "client", {"--server", server.GameUrl(), "--seconds", "10"});
    EXPECT_EQ(first.ExitCode, 0) << first.Output;
    EXPECT_EQ(first["state"], "FsmMainPage") << first.Output;
    EXPECT_NE(first["uid"], "0");
    EXPECT_EQ(first["milestones"], FirstRunMilestones);

    // The same client directory and the same server as the first run: that is what makes this the
    // same device coming back.
    const GameResult second = RunGame(m_Dir / "client", {"--server", server.GameUrl(), "--seconds", "10"});
    EXPECT_EQ(second.ExitCode, 0) << second.Output;
    EXPECT_EQ(second["state"], "FsmMainPage") << second.Output;
    EXPECT_EQ(second["uid"], first["uid"]);
    EXPECT_EQ(second["milestones"], MainPageMilestones) << "the show is seen once";
}

TEST_F(StartupEndToEnd, GameplayAnalyticsCarryTheAccountsUidAndTheServerTime)
{
    Server server(m_Dir / "server", BuildPath("content"));
    ASSERT_NE(server.Port(), 0);
    const GameResult run = RunGame(m_Dir / "client", {"--server", server.GameUrl(), "--seconds", "5"});
    ASSERT_EQ(run["state"], "FsmMainPage") << run.Output;

    std::ifstream analytics(m_Dir / "client" / "analytics.jsonl");
    ASSERT_TRUE(analytics) << "no analytics.jsonl";
    int withCommonBlock = 0;
    for (std::string line; std::getline(analytics, line);)
    {
        // Parsing without exceptions turns a broken line into a discarded value, so the test fails
        // showing that line instead of throwing.
        const auto event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(event.is_discarded()) << line;
        const auto& params = event["params"];
        // Events without a uid are passed over; the count checked after the loop keeps the test
        // from passing when that skips all of them.
        if (!params.contains("uid"))
        {
            continue;
        }
        ++withCommonBlock;
        EXPECT_EQ(std::to_string(params["uid"].get<int>()), run["uid"]) << line;
        // A lower bound only: a zero or unset time fails, while the exact time is not compared.
        EXPECT_GT(params["server_time"].get<std::int64_t>(), 1'600'000'000) << line;
    }
    EXPECT_GT(withCommonBlock, 0) << "no gameplay event in the run";
}

// No server is started and no address is passed, so the uid stays 0 and the milestones end at
// 2000, the fourth entry of the main page list.
TEST_F(StartupEndToEnd, DeveloperModeReachesItsStateWithoutLogin)
{
    const GameResult run = RunGame(m_Dir / "client", {"--dev-mode", "--seconds", "5"});
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run["state"], "FsmDevMode") << run.Output;
    EXPECT_EQ(run["uid"], "0");
    EXPECT_EQ(run["milestones"], "1000,1010,1011,2000");
    EXPECT_TRUE(run.Says("This is Dev Mode!"));
}

TEST_F(StartupEndToEnd, HostModeStartsWhenTheContentServerHoldsTheShippedPackage)
{
    Server server(m_Dir / "server", BuildPath("content"));
    ASSERT_NE(server.Port(), 0);
    const GameResult run = RunGame(m_Dir / "client", {"--play-mode", "2", "--cdn", server.Root(), "--server",
                                                      server.GameUrl(), "--seconds", "10"});
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run["state"], "FsmMainPage") << run.Output;
}

TEST_F(StartupEndToEnd, HostModeQuitsFromTheUpdateBoxWhenTheContentServerIsNewer)
{
    struct Case
    {
        // Serves both as the trace label and as a directory name, so it must be unique among the
        // cases and usable in a path.
        const char* name;
        // A plain function pointer: the lambdas below can capture nothing and get the content
        // directory as their argument.
        void (*change)(const std::filesystem::path& content);
        const char* box;
        const char* state;
    };
    const Case cases[] = {
        {"application",
         [](const std::filesystem::path& content) { std::ofstream(content / "Version.txt") << "99.0.0"; },
         "message box: 更新失败，请重启游戏.", "patch/FsmCheckAppVersion"},
        {"package",
         [](const std::filesystem::path& content)
         {
             const auto package = content / "DefaultPackage";
             // The bytes need not form a readable table: the run is expected to stop at the update
             // box with milestone 1000 alone, before the 1010 that the corrupt table run still
             // reaches.
             ChangePackageFile(package, SomeTableFile(package), "newer bytes", "9.9.9");
         },
         "message box: 文件更新失败，请重启游戏.", "patch/FsmCreateDownloader"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case changes its own copy, since the built content is used by the other tests too.
        const auto content = CopyContent(m_Dir / c.name / "content");
        // Done before the server starts, so the server never runs on the unchanged content.
        c.change(content);
        Server server(m_Dir / c.name / "server", content);
        ASSERT_NE(server.Port(), 0);
        const GameResult run = RunGame(
            m_Dir / c.name / "client",
            {"--play-mode", "2", "--cdn", server.Root(), "--server", server.GameUrl(), "--seconds", "30"});
        EXPECT_EQ(run.ExitCode, 3) << run.Output;
        EXPECT_TRUE(run.Says(c.box)) << run.Output;
        // The player tapped the box's button through the raycaster.
        EXPECT_EQ(run["played"], "message_box:1") << run.Output;
        EXPECT_EQ(run["state"], c.state);
        EXPECT_EQ(run["milestones"], "1000");
    }
}

TEST_F(StartupEndToEnd, AServerDownAtStartIsAskedAgainUntilItComesUp)
{
    // Held until the server has it: a port only read off a closed socket may be taken meanwhile by
    // any test running beside this one.
    auto down = std::make_unique<Game::Testing::RefusedPort>();
    const int port = down->Number();
    ASSERT_NE(port, 0);
    // StartGame hands back a game that is still running, which lets the test bring the server up
    // in the middle of the run.
    auto game = StartGame(m_Dir / "client", {"--server", "http://127.0.0.1:" + std::to_string(port) + "/game",
                                             "--seconds", "60"});
    // Waiting for the first confirm box proves that the game met the refused port; a server
    // started earlier could answer the first request and leave the retry untested.
    ASSERT_TRUE(game->WaitForOutput("confirm: ")) << game->Output();
    Server server(m_Dir / "server", BuildPath("content"), port);
    ASSERT_EQ(server.Port(), port);
    down.reset();
    const GameResult run = Finish(*game);
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run["state"], "FsmMainPage") << run.Output;
    EXPECT_NE(run["uid"], "0");
    // Only the start is compared: the confirm must be the first move listed, but its count depends
    // on timing, so both "confirm:1" and "confirm:3" pass.
    EXPECT_EQ(run["played"].rfind("confirm:", 0), 0u) << run.Output;
}

TEST_F(StartupEndToEnd, ACorruptTableFileStopsLoadingWithAClearError)
{
    const auto content = CopyContent(m_Dir / "content");
    const auto package = content / "DefaultPackage";
    const std::string file = SomeTableFile(package);
    ASSERT_FALSE(file.empty());
    // The damaged file is listed again in the manifest, so that the failure comes from reading the
    // table and not from a file that differs from its entry.
    ChangePackageFile(package, file, std::string("\xff\xff\xff\xff\xff\xff", 6), "1.0.0");
    const GameResult run = RunGame(m_Dir / "client", {"--package-root", content.string(), "--seconds", "10"});
    EXPECT_EQ(run.ExitCode, 4) << run.Output;
    EXPECT_TRUE(run.Says("Table loading failed")) << run.Output;
    // The list breaks off after 1010, with -1 where a good run has 1011.
    EXPECT_EQ(run["milestones"], "1000,1010,-1");
    EXPECT_EQ(run["state"], "patch/FsmPatchDone");
}

}  // namespace
}  // namespace Ostrand::EndToEnd
