/*
 * Runs asset packages on real files and a loopback content server. The fixture writes a shipped
 * package in a temporary directory, and tests load from it, update it to a newer version over
 * HTTP, or damage files and replies to see how that is reported. Operations advance only while Run
 * steps the operation system, so starting one is not enough to get its result. The server's
 * handler shares its request counts and replaced replies with the test through a mutex.
 */
#include "../support/Patience.h"
#include "CapturedLog.h"
#include "LoopbackServer.h"
#include "TestDir.h"
#include "platform/AssetDecryption.h"
#include "platform/AssetHandle.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/OperationSystem.h"
#include "platform/PackageDownloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

using namespace Ostrand::Platform;
using Ostrand::Platform::Testing::CapturedLog;
namespace fs = std::filesystem;

namespace
{

constexpr const char* Name = "MainPackage";
constexpr const char* AppVersion = "1.0.0";
// Scrambles the music file when the package is built and is given to the decryption service that
// reads it; the two must agree.
constexpr std::uint8_t Key = 0x3C;

const std::string PropsData = "Assets/Res/TableDatas/global_tbprops.bytes";
const std::string PropsIndex = "Assets/Res/TableDataIndexs/global_tbprops.bytes";
const std::string Window = "Assets/Res/Prefabs/UI/UIMain.prefab";
const std::string Icon = "Assets/Res/Textures/UI/icon.png";
const std::string Music = "Assets/Res/Sound/bgm_gameres_audio.bundle";
const std::string MusicPlain = "music bytes \x01\x02\x03 that are stored scrambled";

void WriteFile(const fs::path& file, const std::string& bytes)
{
    // Creates missing parent directories first, since opening a file does not. The temporary
    // stream is closed at the end of its statement, so the bytes can be read back straight away.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFile(const fs::path& file)
{
    // A file that cannot be opened reads as an empty string, so a missing file and an empty one
    // look alike here.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes a package directory with the given files (path -> bytes as stored, tags).
void BuildPackage(const fs::path& dir, const std::string& version,
                  const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>>& files)
{
    // The manifest is built from the files on disk, so each is written before it is added, and the
    // manifest is saved last. The assertions end this helper but not the test that called it.
    PackageManifest manifest{Name, version, {}};
    for (const auto& [path, bytes, tags] : files)
    {
        WriteFile(dir / path, bytes);
        ASSERT_TRUE(manifest.AddFile(dir, path, tags));
    }
    ASSERT_TRUE(manifest.Save(dir));
}

// Scrambling is an XOR, so the same operation restores the bytes. The parameter is a copy, which
// leaves the caller's text readable for comparison.
std::string Scrambled(std::string bytes)
{
    BundleStream::Scramble(std::as_writable_bytes(std::span(bytes.data(), bytes.size())), Key);
    return bytes;
}

struct TestRemote : IRemoteServices
{
    std::string Host;
    std::string GetRemoteMainURL(const std::string& file) override
    {
        // Builds the same layout as RemoteDir below. For version.txt the part after the host is
        // 1.0.0/MainPackage/version.txt, which is also the key used for counting requests and
        // replacing replies.
        return Host + "/" + AppVersion + AssetPackageSystem::BuiltinFolderPath + Name + "/" + file;
    }
    // Both addresses are the same, so a try at the fallback lands on the same server and adds to
    // the same count.
    std::string GetRemoteFallbackURL(const std::string& file) override { return GetRemoteMainURL(file); }
};

// Holds one shipped package of version 1 with five files, and the system that reads it. A test
// picks the play mode when it initializes the package, and the content server runs only where a
// test starts it.
class AssetPackageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The name includes the process and the test, so parallel runs do not share files;
        // leftovers of an earlier run are deleted first.
        m_Root = Testing::ProcessTempPath(
            "asset_package_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_Root);
        // The music is scrambled before the manifest is made, so the manifest describes the bytes
        // as stored, not as loaded.
        BuildPackage(m_Root / "builtin" / Name, "1",
                     {{PropsData, "props rows", {"Tables"}},
                      {PropsIndex, "props index", {"Tables"}},
                      {Window, R"({"name":"UIMain"})", {}},
                      {Icon, "png bytes", {"UI"}},
                      {Music, Scrambled(MusicPlain), {}}});
        WriteFile(m_Root / "resources" / "Version.txt", AppVersion);
        WriteFile(m_Root / "resources" / "PatchWindow.prefab", R"({"name":"PatchWindow"})");
        MakeSystem();
    }
    void TearDown() override
    {
        // The system goes before the files it reads. The error code overload keeps a failed
        // cleanup from throwing.
        m_System.reset();
        std::error_code ignored;
        fs::remove_all(m_Root, ignored);
    }

    void MakeSystem()
    {
        // The old system is destroyed before the new one is built over the same directories;
        // assigning alone would have both alive for a moment. The cache directory is kept, so a
        // second call acts like a restart of the program.
        m_System.reset();
        m_System = std::make_unique<AssetPackageSystem>(
            m_Operations, m_Http, m_Clock,
            AssetSystemSettings{m_Root / "builtin", m_Root / "resources", m_Root / "cache"});
    }

    InitializeParameters Parameters(PlayMode mode)
    {
        InitializeParameters p;
        p.Mode = mode;
        p.DecryptionServices = std::make_shared<FileStreamDecryption>(Key);
        // Only these two modes are given a content address; an offline package has to manage
        // without one.
        if (mode == PlayMode::Host || mode == PlayMode::Web)
        {
            auto remote = std::make_shared<TestRemote>();
            remote->Host = m_Server.Url("/CDN/PC");
            p.RemoteServices = remote;
        }
        return p;
    }

    // Steps frames until the operation finished (HTTP replies arrive in real time).
    void Run(const std::shared_ptr<AsyncOperationBase>& op)
    {
        auto until = Ostrand::Game::Testing::DeadlineIn(Ostrand::Game::Testing::PatientSeconds);
        while (!op->IsFinished() && std::chrono::steady_clock::now() < until)
        {
            // Operations make progress here and nowhere else in the fixture; the short sleep
            // leaves time for the HTTP threads.
            m_Operations.Update();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // A failed assertion returns from Run alone, so the caller goes on and checks the status
        // itself.
        ASSERT_TRUE(op->IsFinished());
    }

    // The package belongs to m_System, so the reference is dead after the next MakeSystem or the
    // end of the fixture.
    AssetPackage& Initialized(PlayMode mode)
    {
        auto& package = m_System->CreatePackage(Name);
        auto op = package.InitializeAsync(Parameters(mode));
        Run(op);
        EXPECT_EQ(op->Status(), EOperationStatus::Succeed) << op->Error();
        return package;
    }

    // Waits for the end of the load, good or bad; the caller looks at the status.
    std::shared_ptr<AssetHandle> Load(AssetPackage& package, const std::string& path, AssetKind kind)
    {
        auto handle = package.LoadAssetAsync(path, kind);
        Run(handle);
        return handle;
    }

    // The content server: files of "<root>/content" under "/CDN/PC/...", with optional replaced
    // replies, counting requests per path.
    void StartContentServer()
    {
        m_Server.Server.Get("/CDN/PC/(.*)",
                            [this](const httplib::Request& req, httplib::Response& res)
                            {
                                // The handler runs on a server thread while the test reads the
                                // counts and changes the replies.
                                std::lock_guard lock(m_Mutex);
                                std::string rel = req.matches[1];
                                // Counted before the answer is chosen, so refused and replaced
                                // replies count as requests too.
                                ++m_Requests[rel];
                                // A replaced reply wins over the file on disk, which lets a test
                                // fake damage without touching the package.
                                if (auto it = m_Replies.find(rel); it != m_Replies.end())
                                {
                                    res.status = it->second.first;
                                    res.set_content(it->second.second, "application/octet-stream");
                                    return;
                                }
                                auto file = m_Root / "content" / rel;
                                if (rel.find("..") != std::string::npos || !fs::is_regular_file(file))
                                {
                                    res.status = 404;
                                    return;
                                }
                                res.set_content(ReadFile(file), "application/octet-stream");
                            });
        m_Server.Start();
    }
    // Where a test builds the newer package so that the addresses from TestRemote find it.
    fs::path RemoteDir() const { return m_Root / "content" / AppVersion / Name; }
    int Requests(const std::string& rel)
    {
        std::lock_guard lock(m_Mutex);
        int n = 0;
        for (const auto& [path, count] : m_Requests)
        {
            // True when the path begins with `rel`: the search may match at position 0 alone.
            // Counts of all such paths are added up.
            if (path.rfind(rel, 0) == 0)
            {
                n += count;
            }
        }
        return n;
    }

    fs::path m_Root;
    FakeClock m_Clock;
    // Declared before the client, which keeps a reference to it, and before m_System, which is
    // destroyed ahead of both.
    OperationSystem m_Operations;
    HttpClient m_Http{m_Operations};
    LoopbackServer m_Server;
    std::mutex m_Mutex;
    std::map<std::string, int> m_Requests;
    // Path below /CDN/PC/ to status and body. Once the server runs, it is changed under m_Mutex.
    std::map<std::string, std::pair<int, std::string>> m_Replies;
    std::unique_ptr<AssetPackageSystem> m_System;
    CapturedLog m_Log;
};

}  // namespace

TEST_F(AssetPackageTest, OfflinePackageListsTagsAndLoadsEveryKind)
{
    auto& package = Initialized(PlayMode::Offline);
    EXPECT_EQ(package.GetPackageVersion(), "1");
    EXPECT_EQ(m_System->GetPackage(Name), &package);

    std::vector<std::string> tables;
    for (const auto& info : package.GetAssetInfos("Tables"))
    {
        tables.push_back(info.AssetPath);
    }
    // The index comes first although it was added second: the list is in path order, and "I" sorts
    // before "s" where the two paths part.
    EXPECT_EQ(tables, (std::vector<std::string>{PropsIndex, PropsData}));

    struct Case
    {
        std::string path;
        AssetKind kind;
        std::string bytes;
    } cases[] = {
        {PropsData, AssetKind::Text, "props rows"},
        {Icon, AssetKind::Sprite, "png bytes"},
        {Music, AssetKind::AudioClip, MusicPlain},  // descrambled through the hook
        {Window, AssetKind::ObjectTemplate, R"({"name":"UIMain"})"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        auto handle = Load(package, c.path, c.kind);
        ASSERT_EQ(handle->Status(), EOperationStatus::Succeed) << handle->Error();
        ASSERT_TRUE(handle->AssetObject());
        EXPECT_EQ(handle->AssetObject()->Kind(), c.kind);
        EXPECT_EQ(handle->AssetObject()->Bytes(), c.bytes);
    }
    auto text = Load(package, PropsData, AssetKind::Text);
    // The asset's name is the file name without folders and extension.
    EXPECT_EQ(text->GetAsset<TextAsset>()->Name(), "global_tbprops");
    // Asking for another type gives null and, as the last check shows, logs no error.
    EXPECT_EQ(text->GetAsset<SpriteAsset>(), nullptr);
    EXPECT_TRUE(m_Log.Texts(LogType::Error).empty());
}

// A template is handed to whatever hook is installed, and the hook's object is returned. The
// handle looks the hook up when asked, so one loaded before the hook was set works afterwards.
TEST_F(AssetPackageTest, InstantiateGoesThroughTheSceneHook)
{
    auto& package = Initialized(PlayMode::Offline);
    auto handle = Load(package, Window, AssetKind::ObjectTemplate);
    EXPECT_EQ(handle->InstantiateSync(), nullptr);  // no hook yet: logged
    EXPECT_EQ(m_Log.Texts(LogType::Error).size(), 1u);

    // Made-up addresses that are compared and never dereferenced, so no real scene is needed.
    auto* fakeObject = reinterpret_cast<GameObject*>(0x1000);
    auto* fakeParent = reinterpret_cast<Transform*>(0x2000);
    std::string seen;
    Transform* seenParent = nullptr;
    m_System->SetInstantiateHook(
        [&](const TemplateAsset& asset, Transform* parent)
        {
            seen = asset.Bytes();
            seenParent = parent;
            return fakeObject;
        });
    EXPECT_EQ(handle->InstantiateSync(fakeParent), fakeObject);
    EXPECT_EQ(seen, R"({"name":"UIMain"})");
    EXPECT_EQ(seenParent, fakeParent);

    // A handle of another kind has no template to instantiate.
    EXPECT_EQ(Load(package, Icon, AssetKind::Sprite)->InstantiateSync(), nullptr);
}

TEST_F(AssetPackageTest, BuiltinResourcesByName)
{
    // Resources are asked for without their extension: "Version" finds Version.txt.
    EXPECT_EQ(m_System->LoadBuiltinBytes("Version"), AppVersion);
    auto window = m_System->LoadBuiltinTemplate("PatchWindow");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Bytes(), R"({"name":"PatchWindow"})");
    EXPECT_FALSE(m_System->LoadBuiltinBytes("BuildinFileManifest"));
    // Climbs out of the resources directory into the shipped package and is refused like a missing
    // name. Each of the two failures logs one error.
    EXPECT_FALSE(m_System->LoadBuiltinBytes("../builtin/MainPackage/manifest.json"));
    EXPECT_EQ(m_Log.Texts(LogType::Error).size(), 2u);
}

TEST_F(AssetPackageTest, BadLoadsFailTheirHandleWithALoggedError)
{
    auto& package = Initialized(PlayMode::Offline);
    auto builtin = m_Root / "builtin" / Name;
    // Damaged after the package was initialized, so the manifest in use still holds the old sizes
    // and checksums. Both icon texts have 9 bytes, which leaves the checksum as the check that can
    // tell them apart.
    WriteFile(builtin / Icon, "PNG bytes");        // same size, other bytes
    WriteFile(builtin / PropsIndex, "props idx");  // shorter
    struct Case
    {
        std::string path;
        std::string error;
    } cases[] = {
        {"Assets/Res/Missing.prefab", "asset not found in package MainPackage: Assets/Res/Missing.prefab"},
        {"Assets/Res/../../../etc/passwd", "refused asset path outside the package"},
        {"/etc/passwd", "refused asset path outside the package"},
        {Icon, "CRC32 mismatch of " + Icon},
        {PropsIndex, "size mismatch of " + PropsIndex + ": expected 11 bytes, found 9"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        // Cleared for each case, so the count of one error below belongs to this load alone.
        m_Log.lines.clear();
        auto handle = Load(package, c.path, AssetKind::Text);
        EXPECT_EQ(handle->Status(), EOperationStatus::Failed);
        EXPECT_EQ(handle->AssetObject(), nullptr);
        EXPECT_NE(handle->Error().find(c.error), std::string::npos) << handle->Error();
        ASSERT_EQ(m_Log.Texts(LogType::Error).size(), 1u);
        EXPECT_NE(m_Log.Texts(LogType::Error)[0].find(c.error), std::string::npos);
    }

    // A package that was never initialised loads nothing.
    auto& other = m_System->CreatePackage("Other");
    // The operation has to finish as failed instead of waiting for an initialization that never
    // comes.
    EXPECT_EQ(Load(other, PropsData, AssetKind::Text)->Status(), EOperationStatus::Failed);
}

TEST_F(AssetPackageTest, ReleaseBeforeTheLoadEndsFailsTheHandleAndRunsItsCallbacks)
{
    auto& package = Initialized(PlayMode::Offline);
    auto handle = package.LoadAssetAsync(PropsData, AssetKind::Text);
    int completions = 0;
    handle->AddCompleted([&](AsyncOperationBase&) { ++completions; });
    // No frame has run since the load was requested. The operation must still finish, or code
    // waiting for it would hang; its callback runs once and finds a failed handle.
    handle->Release();
    Run(handle);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(handle->Status(), EOperationStatus::Failed);
    EXPECT_FALSE(handle->IsValid());
    EXPECT_EQ(handle->AssetObject(), nullptr);

    auto loaded = Load(package, PropsData, AssetKind::Text);
    // A second shared reference, which keeps the bytes alive after the handle has let go of its
    // own.
    auto asset = loaded->AssetObject();
    loaded->Release();
    EXPECT_EQ(loaded->AssetObject(), nullptr);
    EXPECT_EQ(asset->Bytes(), "props rows");  // a holder keeps its own reference
}

TEST_F(AssetPackageTest, OfflineUpdateStepsAnswerFromTheShippedPackage)
{
    auto& package = Initialized(PlayMode::Offline);
    auto version = package.RequestPackageVersionAsync();
    Run(version);
    EXPECT_EQ(version->Status(), EOperationStatus::Succeed);
    EXPECT_EQ(version->PackageVersion(), "1");
    // The shipped version is the only one an offline package can switch to, so "1" succeeds and
    // "2" fails.
    auto same = package.UpdatePackageManifestAsync("1");
    auto other = package.UpdatePackageManifestAsync("2");
    Run(same);
    Run(other);
    EXPECT_EQ(same->Status(), EOperationStatus::Succeed);
    EXPECT_EQ(other->Status(), EOperationStatus::Failed);
    // The shipped files are all there, so the downloader has nothing to fetch.
    auto downloader = package.CreateResourceDownloader(10, 3);
    EXPECT_EQ(downloader->TotalDownloadCount(), 0);
    EXPECT_EQ(downloader->TotalDownloadBytes(), 0);
    auto clear = package.ClearUnusedCacheFilesAsync();
    Run(clear);
    EXPECT_EQ(clear->Status(), EOperationStatus::Succeed);
}

// Follows the full update: ask for the version, switch the manifest, download what differs, clear
// the cache, then restart. The order matters, because the downloader compares files against the
// manifest in use when it is created.
TEST_F(AssetPackageTest, HostModeUpdatesVersionManifestAndDownloadsChangedFiles)
{
    // The content server has version 2: the icon changed, a file was added, the rest is as shipped.
    BuildPackage(RemoteDir(), "2",
                 {{PropsData, "props rows", {"Tables"}},
                  {PropsIndex, "props index", {"Tables"}},
                  {Window, R"({"name":"UIMain"})", {}},
                  {Icon, "new png bytes", {"UI"}},
                  {"Assets/Res/Textures/UI/added.png", "added", {"UI"}},
                  {Music, Scrambled(MusicPlain), {}}});
    StartContentServer();
    // Listed in neither manifest, so the clean-up at the end has something to remove.
    WriteFile(m_Root / "cache" / Name / "Assets/Res/stale.bin", "left from an old version");

    auto& package = Initialized(PlayMode::Host);
    // The shipped version stays in use until the manifest is updated; asking for the newest
    // version does not change it.
    EXPECT_EQ(package.GetPackageVersion(), "1");
    auto version = package.RequestPackageVersionAsync(true, 5);
    Run(version);
    ASSERT_EQ(version->Status(), EOperationStatus::Succeed) << version->Error();
    EXPECT_EQ(version->PackageVersion(), "2");
    EXPECT_EQ(Requests(std::string(AppVersion) + "/MainPackage/version.txt"), 1);

    auto manifest = package.UpdatePackageManifestAsync(version->PackageVersion(), true, 5);
    Run(manifest);
    ASSERT_EQ(manifest->Status(), EOperationStatus::Succeed) << manifest->Error();
    EXPECT_EQ(package.GetPackageVersion(), "2");

    auto downloader = package.CreateResourceDownloader(10, 3, 5);
    ASSERT_EQ(downloader->TotalDownloadCount(), 2);
    // "added" has 5 bytes and "new png bytes" 13; the unchanged files do not count.
    EXPECT_EQ(downloader->TotalDownloadBytes(), 5 + 13);
    std::vector<std::string> progress;
    // The totals come before the current values in the arguments, the other way round from the
    // text built here.
    downloader->OnDownloadProgress = [&](int total, int current, std::int64_t totalBytes, std::int64_t bytes)
    {
        progress.push_back(std::to_string(current) + "/" + std::to_string(total) + " " +
                           std::to_string(bytes) + "/" + std::to_string(totalBytes));
    };
    // Errors go into the same list, so a failed file would break the count of two entries below.
    downloader->OnDownloadError = [&](const std::string& file, const std::string&)
    { progress.push_back(file); };
    downloader->BeginDownload();
    Run(downloader);
    ASSERT_EQ(downloader->Status(), EOperationStatus::Succeed) << downloader->Error();
    ASSERT_EQ(progress.size(), 2u);
    // Which file finishes first is not fixed, so only the last entry is compared.
    EXPECT_EQ(progress[1], "2/2 18/18");

    // Changed files come from the cache, unchanged ones from the shipped package.
    EXPECT_EQ(Load(package, Icon, AssetKind::Sprite)->AssetObject()->Bytes(), "new png bytes");
    EXPECT_EQ(Load(package, Music, AssetKind::AudioClip)->AssetObject()->Bytes(), MusicPlain);
    // A new downloader finds both files in the cache and has nothing left to do.
    EXPECT_EQ(package.CreateResourceDownloader(10, 3)->TotalDownloadCount(), 0);

    auto clear = package.ClearUnusedCacheFilesAsync();
    Run(clear);
    EXPECT_EQ(clear->Status(), EOperationStatus::Succeed);
    EXPECT_FALSE(fs::exists(m_Root / "cache" / Name / "Assets/Res/stale.bin"));
    // The downloaded icon belongs to the current manifest and survives the clean-up.
    EXPECT_TRUE(fs::exists(m_Root / "cache" / Name / Icon));

    // The saved manifest is the one a later run starts from.
    MakeSystem();
    // MakeSystem has destroyed the earlier package, so a new reference is taken. Version 2 now
    // comes from the cache without an update step.
    auto& again = Initialized(PlayMode::Host);
    EXPECT_EQ(again.GetPackageVersion(), "2");
    EXPECT_EQ(Load(again, "Assets/Res/Textures/UI/added.png", AssetKind::Sprite)->Status(),
              EOperationStatus::Succeed);
}

// First a download whose bytes do not match the manifest, then bad version and manifest replies.
// Each must end as a failed operation with a telling error and leave the package usable.
TEST_F(AssetPackageTest, HostModeFailuresAreReportedNotHidden)
{
    BuildPackage(RemoteDir(), "2",
                 {{PropsData, "props rows v2", {"Tables"}}, {Icon, "new png bytes", {"UI"}}});
    StartContentServer();
    auto& package = Initialized(PlayMode::Host);

    // A tampered file is tried 1 + 2 times, reported once, and never kept.
    {
        std::lock_guard lock(m_Mutex);
        // Same length as the real file, so the size alone would not give it away and the checksum
        // has to.
        m_Replies[std::string(AppVersion) + "/MainPackage/" + Icon] = {200, "NEW png bytes"};
    }
    auto manifest = package.UpdatePackageManifestAsync("2", true, 5);
    Run(manifest);
    ASSERT_EQ(manifest->Status(), EOperationStatus::Succeed) << manifest->Error();
    // The second argument allows 2 retries, which with the first try makes the 3 requests counted
    // below.
    auto downloader = package.CreateResourceDownloader(10, 2, 5);
    std::vector<std::string> failedFiles;
    downloader->OnDownloadError = [&](const std::string& file, const std::string& error)
    {
        failedFiles.push_back(file);
        EXPECT_NE(error.find("CRC32 mismatch"), std::string::npos) << error;
    };
    downloader->BeginDownload();
    Run(downloader);
    EXPECT_EQ(downloader->Status(), EOperationStatus::Failed);
    // One report for the file, not one for each of its three tries.
    EXPECT_EQ(failedFiles, std::vector<std::string>{Icon});
    EXPECT_EQ(Requests(std::string(AppVersion) + "/MainPackage/" + Icon), 3);
    // The props file still arrives: one failed file does not stop the others.
    EXPECT_EQ(downloader->CurrentDownloadCount(), 1);
    EXPECT_FALSE(fs::exists(m_Root / "cache" / Name / Icon));
    // The shipped icon is that of version 1 and must not stand in for the missing new one.
    EXPECT_EQ(Load(package, Icon, AssetKind::Sprite)->Status(), EOperationStatus::Failed);

    struct Case
    {
        const char* name;
        std::string file;
        int status;
        std::string body;
        std::string version;  // asked of the manifest update; empty: the version request
        std::string error;
    } cases[] = {
        {"version file missing", "version.txt", 404, "", "", "HTTP 404"},
        {"empty version", "version.txt", 200, " \n", "", "no package version"},
        {"manifest of another version", "manifest.json", 0, "", "3", "not of MainPackage 3"},
        {"garbage manifest", "manifest.json", 200, "{not json", "2", "manifest"},
        {"manifest error reply", "manifest.json", 500, "oops", "2", "HTTP 500"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard lock(m_Mutex);
            // Drops the previous case's reply, and in the first round the tampered icon.
            m_Replies.clear();
            if (c.status != 0)
            {
                m_Replies[std::string(AppVersion) + "/MainPackage/" + c.file] = {c.status, c.body};
            }
        }
        std::shared_ptr<AsyncOperationBase> op;
        if (c.version.empty())
        {
            op = package.RequestPackageVersionAsync(false, 5);
        }
        else
        {
            op = package.UpdatePackageManifestAsync(c.version, true, 5);
        }
        Run(op);
        EXPECT_EQ(op->Status(), EOperationStatus::Failed);
        EXPECT_NE(op->Error().find(c.error), std::string::npos) << op->Error();
    }
    EXPECT_EQ(package.GetPackageVersion(), "2");  // the last good manifest stays
}

// Pins that Read applies the key to the entire buffer, whatever offset and count it is given.
TEST(BundleStream, ReadXorsTheWholeBufferPassedIn)
{
    auto file = Testing::ProcessTempPath("bundle_stream.bin");
    WriteFile(file, Scrambled("abc"));
    auto stream = BundleStream::Open(file, Key);
    ASSERT_TRUE(stream);
    // Larger than the three bytes of the file and filled with zeros, so the XOR shows in the part
    // that is not read: 0 ^ Key is Key.
    std::array<std::byte, 8> buffer{};
    EXPECT_EQ(stream->Read(buffer, 0, buffer.size()), 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data()), 3), "abc");
    // Bytes past the count read are XORed as well.
    for (std::size_t i = 3; i < buffer.size(); ++i)
    {
        EXPECT_EQ(buffer[i], std::byte{Key});
    }
    // At the end: nothing read, the buffer is still XORed once more.
    EXPECT_EQ(stream->Read(buffer, 4, 4), 0);
    // The offset was 4, yet the first byte has changed from 'a' back to its scrambled form. A
    // caller that reuses a buffer must not expect earlier contents to survive a read.
    EXPECT_EQ(buffer[0], static_cast<std::byte>('a' ^ Key));
    // Closes the file before it is removed.
    stream.reset();
    fs::remove(file);
}

TEST_F(AssetPackageTest, TheBuiltinQueryDecidesWhichFilesCountAsShipped)
{
    // Denies that any file was shipped, although the files are there on disk.
    struct NothingShipped : IBuiltinQueryServices
    {
        bool Query(const std::string&, const std::string&, std::uint32_t) override { return false; }
    };
    for (bool query : {false, true})
    {
        SCOPED_TRACE(query);
        // Each round gets a new system, so the package of the first does not affect the second.
        MakeSystem();
        auto& package = m_System->CreatePackage(Name);
        auto parameters = Parameters(PlayMode::Web);
        if (query)
        {
            parameters.BuiltinQueryServices = std::make_shared<NothingShipped>();
        }
        auto init = package.InitializeAsync(parameters);
        Run(init);
        ASSERT_EQ(init->Status(), EOperationStatus::Succeed) << init->Error();
        // Without the query the shipped files count as present and nothing is missing; with it,
        // all five have to be downloaded. Only the count is checked, so no content server is
        // started.
        EXPECT_EQ(package.CreateResourceDownloader(10, 3)->TotalDownloadCount(), query ? 5 : 0);
    }
}
