// The hot update from Boot on: play modes, the content server's answers and where each one ends.
#include <fstream>
#include <iterator>
#include <map>

#include <gtest/gtest.h>

#include "../platform/LoopbackServer.h"
#include "StartupFixture.h"
#include "config/TableMgr.h"
#include "core/patch/PatchEventDefine.h"
#include "core/patch/PatchOperation.h"
#include "core/patch/PatchServices.h"
#include "core/patch/PatchStates.h"
#include "core/patch/PatchWindow.h"
#include "core/startup/Boot.h"
#include "core/startup/FirstScene.h"
#include "platform/GameObject.h"
#include "platform/PackageManifest.h"

namespace Ostrand::Game::Testing
{
namespace
{

using Boot::PatchEventDefine;

// Binary mode keeps the bytes as they are, which matters for files compared by checksum. A file
// that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A content server over the build's content folder; an answer set for a file path replaces the file.
struct ContentServer
{
    // An answer with nothing set is a success with an empty body; the cases give a status and a
    // body together.
    struct Answer
    {
        int Status = 200;
        std::string Body;
    };

    // The handler keeps a pointer to this object, so the server must stay where it was made while
    // it answers.
    explicit ContentServer(std::filesystem::path contentRoot) : root(std::move(contentRoot))
    {
        // One pattern takes every GET request, so the handler alone decides between a set answer,
        // a file and a 404.
        server.Server.Get(".*",
                          [this](const httplib::Request& request, httplib::Response& response)
                          {
                              // "/CDN/PC/<version>/<path>"
                              const std::string prefix = "/CDN/PC/";
                              // The search starts behind the prefix and so finds the slash after
                              // the version. "/CDN/PC/1.2.3/DefaultPackage/manifest.json" becomes
                              // "DefaultPackage/manifest.json", which lets one folder serve any
                              // version. Without that slash the path is empty and ends in a 404.
                              const auto slash = request.path.find('/', prefix.size());
                              const std::string path =
                                  slash == std::string::npos ? std::string() : request.path.substr(slash + 1);
                              // Set answers come first, so a case can replace a file that exists
                              // or make it fail.
                              if (auto it = answers.find(path); it != answers.end())
                              {
                                  response.status = it->second.Status;
                                  response.set_content(it->second.Body, "application/octet-stream");
                                  return;
                              }
                              const auto file = this->root / path;
                              // A path with ".." could leave the content folder, so it is answered
                              // like a missing file.
                              if (path.empty() || path.find("..") != std::string::npos ||
                                  !std::filesystem::is_regular_file(file))
                              {
                                  response.status = 404;
                                  return;
                              }
                              response.set_content(ReadFile(file), "application/octet-stream");
                          });
        // Started last, so that the first request already finds the handler.
        server.Start();
    }

    std::filesystem::path root;
    std::map<std::string, Answer> answers;
    // Declared last and therefore destroyed first, before the root and the answers that its
    // handler reads.
    LoopbackServer server;
};

// Follows the update from two sides: the state changes it announces are noted as they come, and
// the boxes it shows are read from its window on demand.
class PatchFlowTest : public StartupFixture
{
protected:
    PatchFlowTest()
    {
        // Noted as the state's number, a space and the tip, such as "6 开始游戏！". The listener is
        // added in the constructor, before a test makes the first scene, so the first change is
        // not missed.
        m_States.Add<PatchEventDefine::PatchStatesChange>(
            [this](PatchEventDefine::PatchStatesChange& message)
            { m_Changes.push_back(std::to_string(static_cast<int>(message.State)) + " " + message.Tips); });
    }

    // Needs a running Boot with its patch operation made. PatchDone and ShownBoxes test for both
    // first, because they are polled while the scene is still starting.
    const Platform::StateMachine& Patch() const { return Boot::Boot::Current()->Patch()->Machine(); }
    bool PatchDone() const
    {
        return Boot::Boot::Current() && Boot::Boot::Current()->Patch() &&
               Boot::Boot::Current()->Patch()->Steps() == Boot::PatchOperation::ESteps::Done;
    }
    // Goes from the blackboard to the window object and on to its component, and returns an empty
    // list when one of them is not there yet. An empty list therefore means "no box so far" and
    // not that something failed.
    std::vector<std::string> ShownBoxes() const
    {
        std::vector<std::string> texts;
        if (Boot::Boot::Current() == nullptr || !Boot::Boot::Current()->Patch())
        {
            return texts;
        }
        const auto* window = Patch().GetBlackboard<Platform::ObjectRef<Platform::GameObject>>("PatchWindow");
        const auto* patchWindow =
            window && window->Get() ? window->Get()->GetComponent<Boot::PatchWindow>() : nullptr;
        if (patchWindow == nullptr)
        {
            return texts;
        }
        for (const auto& box : patchWindow->MessageBoxes())
        {
            // Boxes that are not active stay in the window's list, so only those on show are
            // taken.
            if (box->ActiveSelf())
            {
                texts.push_back(box->Content());
            }
        }
        return texts;
    }

    Platform::ListenerGroup m_States;
    std::vector<std::string> m_Changes;
};

TEST_F(PatchFlowTest, OfflineModeSkipsTheVersionCheckLoadsTheTablesAndStartsTheGame)
{
    Boot::MakeFirstScene(m_Settings);
    ASSERT_TRUE(StepUntil([&] { return Platform::GameObject::Find("GameStarter") != nullptr; }));

    EXPECT_TRUE(PatchDone());
    // The numbers jump from 3 to 6: this run goes from making the downloader straight to starting
    // the game.
    EXPECT_EQ(m_Changes,
              (std::vector<std::string>{"0 初始化资源包！", "1 获取最新的资源版本 !", "2 更新资源清单！",
                                        "3 创建补丁下载器！", "6 开始游戏！"}));
    ASSERT_NE(Cfg::TableMgr::Instance(), nullptr);
    EXPECT_NE(Cfg::TableMgr::Instance()->GetTables(), nullptr);
    // Compares the first three milestones and leaves later ones open. The range needs at least
    // three to have been sent by the time GameStarter exists.
    const std::vector<int> milestones(Milestones::Sent().begin(), Milestones::Sent().begin() + 3);
    EXPECT_EQ(milestones, (std::vector<int>{1000, 1010, 1011}));
    EXPECT_TRUE(ShownBoxes().empty());
    // GetBlackboard gives a pointer that is null for a key not set; the empty text then fails the
    // comparison without a null being read.
    EXPECT_EQ(Patch().GetBlackboard<std::string>("HostServerURL")
                  ? *Patch().GetBlackboard<std::string>("HostServerURL")
                  : "",
              m_Settings.CDN + "/CDN/PC");
}

TEST_F(PatchFlowTest, HostModeStopsAtTheFirstAnswerItCannotUse)
{
    struct Case
    {
        const char* name;
        std::map<std::string, ContentServer::Answer> answers;
        const char* state;  // where the update stays; empty: it finishes
        const char* box;
    };
    // Guards the edit of the manifest below, which takes Files.front() and so needs at least one
    // file.
    const std::string tableFile = [&]
    {
        auto manifest = Platform::PackageManifest::Load(m_Settings.PackageRoot / m_Settings.PackageName);
        return manifest && !manifest->Files.empty() ? manifest->Files.front().Path : std::string();
    }();
    ASSERT_FALSE(tableFile.empty());
    std::string changedManifest;
    {
        auto manifest = Platform::PackageManifest::Load(m_Settings.PackageRoot / m_Settings.PackageName);
        manifest->PackageVersion = "9.9.9";
        // Flipping the lowest bit always gives a different checksum, so the first file no longer
        // matches the copy at hand and has to be fetched. The server still has the old bytes,
        // which cannot satisfy the new checksum.
        manifest->Files.front().CRC32 ^= 1u;
        changedManifest = manifest->ToJson();
    }
    // The rows follow the order of the update, and each breaks one answer later than the last. An
    // application version that is newer on the server stops the update, while an older one lets it
    // go on. In the last two rows version.txt also names 9.9.9, the version that changedManifest
    // carries.
    const Case cases[] = {
        {"same content", {}, "", ""},
        {"no version file", {{"Version.txt", {404, ""}}}, "FsmCheckAppVersion", "版本检测失败，请重启游戏."},
        {"no version in the file",
         {{"Version.txt", {200, "latest"}}},
         "FsmCheckAppVersion",
         "版本检测失败，请重启游戏."},
        {"newer application",
         {{"Version.txt", {200, "99.0.0"}}},
         "FsmCheckAppVersion",
         "更新失败，请重启游戏."},
        {"older application", {{"Version.txt", {200, "0.0.1\n"}}}, "", ""},
        {"no package version",
         {{"DefaultPackage/" + std::string(Platform::PackageManifest::VersionFileName), {500, ""}}},
         "FsmUpdateVersion",
         "包版本更新失败，请重启游戏."},
        {"no manifest",
         {{"DefaultPackage/version.txt", {200, "9.9.9"}}, {"DefaultPackage/manifest.json", {404, ""}}},
         "FsmUpdateManifest",
         "清单更新失败，请重启游戏."},
        {"changed package",
         {{"DefaultPackage/version.txt", {200, "9.9.9"}},
          {"DefaultPackage/manifest.json", {200, changedManifest}}},
         "FsmCreateDownloader",
         "文件更新失败，请重启游戏."},
    };
    // Two rows spell the file name out. If the constant changed, their answers would no longer
    // match any request, so the test stops here first.
    ASSERT_EQ(std::string(Platform::PackageManifest::VersionFileName), "version.txt");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Serves the build's own package, so a case without answers finds exactly the content it
        // already has.
        ContentServer content(m_Settings.PackageRoot);
        // The server is already running, but nothing asks it before MakeFirstScene, so the map can
        // still be filled here. It must not change once requests read it.
        content.answers = c.answers;
        Boot::StartupSettings host = m_Settings;
        host.PlayMode = 2;
        host.CDN = content.server.Url();
        // Each case gets a data folder of its own, so none finds what an earlier one downloaded or
        // saved.
        host.DataDir = m_Dir / c.name;
        Platform::Application::Reset();
        Platform::GameObject& boot = Boot::MakeFirstScene(host);
        // Waits for either end, finished or a box on show. An update that hangs uses up the 600
        // steps and fails the next line.
        const bool ends = StepUntil([&] { return PatchDone() || !ShownBoxes().empty(); }, 600);
        ASSERT_TRUE(ends);
        if (std::string(c.state).empty())
        {
            EXPECT_TRUE(PatchDone());
            EXPECT_TRUE(ShownBoxes().empty());
        }
        else
        {
            EXPECT_EQ(Patch().CurrentNode(), c.state);
            EXPECT_EQ(ShownBoxes(), std::vector<std::string>{c.box});
        }
        // Boot goes before the content server leaves its scope at the end of this pass, so no
        // update is left asking a server that is gone. The objects found by name go too, or the
        // next case would meet them.
        Platform::GameObject::DestroyImmediate(&boot);
        for (const char* name : {"MainCanvas", "GameStarter"})
        {
            Platform::GameObject::DestroyImmediate(Platform::GameObject::Find(name));
        }
    }
}

TEST_F(PatchFlowTest, APackageThatCannotBeReadEndsInTheInitialiseBox)
{
    // Nothing in this test creates that folder. The setting has to change before MakeFirstScene,
    // which starts from it.
    m_Settings.PackageRoot = m_Dir / "empty";
    Boot::MakeFirstScene(m_Settings);
    ASSERT_TRUE(StepUntil([&] { return !ShownBoxes().empty(); }, 600));
    EXPECT_EQ(Patch().CurrentNode(), "FsmInitialize");
    EXPECT_EQ(ShownBoxes(), std::vector<std::string>{"初始化失败，请重启游戏."});
}

TEST(PatchServicesTest, AppVersionsCompareByTheirFirstThreeNumbers)
{
    struct Case
    {
        const char* current;
        const char* latest;
        // No value means that one of the two versions could not be read, which is kept apart from
        // "not newer".
        std::optional<bool> newer;
    };
    // Parts compare as numbers, so 1.10.0 is newer than 1.2.3 although "10" sorts before "2" as
    // text. A fourth part is ignored and blanks around the text are allowed, but fewer than three
    // numbers give no answer.
    const Case cases[] = {
        {"1.2.3", "1.2.3", false},        {"1.2.3", "1.2.4", true},       {"1.2.3", "1.10.0", true},
        {"1.2.3", "2.0.0", true},         {"2.0.0", "1.9.9", false},      {"1.2.3", "1.2.3.9", false},
        {"1.2.3", " 1.2.4\n", true},      {"1.2.3", "1.2", std::nullopt}, {"1.2.3", "one", std::nullopt},
        {"1.2.3", "1.2.x", std::nullopt}, {"", "1.2.3", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.current) + " / " + c.latest);
        EXPECT_EQ(FsmCheckAppVersion::IsNewer(c.current, c.latest), c.newer);
    }
}

TEST(PatchServicesTest, RemoteFilesLieUnderTheVersionAndThePackage)
{
    // Both addresses end in the same version, package and file; they differ in the host in front.
    RemoteServices remote("http://cdn/CDN/PC", "http://backup/CDN/PC", "1.2.3", "DefaultPackage");
    EXPECT_EQ(remote.GetRemoteMainURL("manifest.json"),
              "http://cdn/CDN/PC/1.2.3/DefaultPackage/manifest.json");
    EXPECT_EQ(remote.GetRemoteFallbackURL("a/b.bytes"),
              "http://backup/CDN/PC/1.2.3/DefaultPackage/a/b.bytes");
}

TEST(PatchServicesTest, TheBuiltInListSaysWhichFilesAreShipped)
{
    std::string error;
    // The checksum is kept as text, so "12" comes back as "12" and not as a number.
    const auto manifest = BuildinFileManifest::FromJson(
        R"({"BuildinFiles": [{"PackageName": "P", "FileName": "a", "FileCRC32": "12"}]})", &error);
    ASSERT_TRUE(manifest) << error;
    ASSERT_EQ(manifest->BuildinFiles.size(), 1u);
    EXPECT_EQ(manifest->BuildinFiles[0].FileCRC32, "12");
    // One entry without its file name makes the whole list fail. So does "[]", which is valid JSON
    // but not an object.
    EXPECT_FALSE(BuildinFileManifest::FromJson(R"({"BuildinFiles": [{"PackageName": "P"}]})", &error));
    EXPECT_FALSE(BuildinFileManifest::FromJson("[]", &error));
}

}  // namespace
}  // namespace Ostrand::Game::Testing
