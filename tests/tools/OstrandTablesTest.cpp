/*
 * Runs the table tool as a separate process on a scratch copy of the default sources, and checks
 * its exit code, its messages and the package it writes. Workspace sets up and removes the scratch
 * directory for each test, Tool starts the command, and LoadedPackage reads a finished package in
 * this process through TableMgr. A test first edits sources with Write, then builds, then dumps or
 * loads, as the tool sees only what is on disk.
 */
#include "PackageDirectorySource.h"

#include "config/ConfigFormatError.h"
#include "config/TableMgr.h"
#include "config/global/CfgProps.h"
#include "platform/PackageManifest.h"
#include "platform/SingletonRegistry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using Ostrand::Platform::PackageManifest;
using Ostrand::Platform::SingletonRegistry;
using Ostrand::Tools::PackageDirectorySource;

namespace
{

struct Run
{
    int Code;
    std::string Output;
};

// Runs the tool through the shell, which splits the arguments at spaces. Its error output is
// merged into the normal output, so the tests find problem texts in the one string.
Run Tool(const std::string& arguments)
{
    const std::string command = std::string(OSTRAND_TABLES_TOOL) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    // Reads to the end before closing, so the tool can write all its output and is never cut off
    // by a closed pipe.
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    const int status = pclose(pipe);
    // The code is -1 when the tool did not exit by itself, for example when a signal ended it, so
    // it cannot be taken for a real exit code.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

void Write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    // Replaces what the file held. The stream is a temporary and closes at the end of the
    // statement, so the content is written out before a tool starts.
    std::ofstream(path, std::ios::binary) << text;
}

// A copy of the default sources and an empty output directory.
struct Workspace : testing::Test
{
    // The process id keeps test processes running side by side apart. root has to be declared
    // first, because the next two paths are built from it.
    fs::path root = fs::path(testing::TempDir()) / ("ostrand_tables_" + std::to_string(::getpid()));
    fs::path sources = root / "tables";
    fs::path package = root / "package";

    Workspace()
    {
        // Clears what an earlier process with the same id may have left. root is then made by
        // hand, since the copy creates only the last directory of its target.
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(OSTRAND_TABLE_SOURCES, sources);
    }
    ~Workspace() override { fs::remove_all(root); }

    std::string Build() { return "build --source " + sources.string() + " --out " + package.string(); }
};

// Loads a package directory through TableMgr, as the game does.
struct LoadedPackage
{
    SingletonRegistry singletons;
    Cfg::TableMgr* Mgr = nullptr;

    explicit LoadedPackage(const fs::path& directory)
    {
        std::string error;
        auto source = PackageDirectorySource::Open(directory, &error);
        // ASSERT cannot be used in a constructor, so a failure leaves as an exception, which the
        // calling test may catch.
        if (!source)
            throw std::runtime_error(error);
        Mgr = singletons.CreateSingleton<Cfg::TableMgr>(
            0, std::shared_ptr<Cfg::ITableFileSource>(
                   std::make_shared<PackageDirectorySource>(std::move(*source))));
        auto loading = Mgr->LoadAllTables();
        loading.Result();
    }
};

}  // namespace

TEST_F(Workspace, BuildsAPackageThatDumpsAsTheReaderReadsIt)
{
    // A file already in the package stays listed.
    Write(package / "Assets/Res/Other/readme.txt", "kept");
    // The build must keep this version and the listed file but replace the package name, which the
    // checks on the manifest below confirm.
    PackageManifest existing{"SomethingElse", "3.2.1", {}};
    ASSERT_TRUE(existing.AddFile(package, "Assets/Res/Other/readme.txt", {"Docs"}));
    ASSERT_TRUE(existing.Save(package));

    // Two rows added after the default ones, which the other tables refer to.
    auto props = nlohmann::json::parse(std::ifstream(sources / "global_tbprops.json"));
    // The quotes in the icon path test the escaping of the dump, and the empty icon of the next
    // row tests that an empty text still shows as "".
    props["rows"].push_back(nlohmann::json::parse(R"({"Id": 9007, "Type": "Leader", "Rarity": "Epic", "Name": 100,
        "Desc": 0, "GetDesc": 0, "Icon": "Assets/Res/a \"b\".png", "Index": 93})"));
    props["rows"].push_back(nlohmann::json::parse(
        R"({"Id": 9300, "Type": "Gold", "Rarity": "None", "Name": 0, "Desc": 0, "GetDesc": 0, "Icon": "", "Index": 9})"));
    Write(sources / "global_tbprops.json", props.dump());
    auto run = Tool(Build());
    ASSERT_EQ(run.Code, 0) << run.Output;

    auto manifest = PackageManifest::Load(package);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->PackageName, "DefaultPackage");
    EXPECT_EQ(manifest->PackageVersion, "3.2.1");
    // Two files for each of the 74 tables, data and index, plus the readme: 2 * 74 + 1 = 149.
    EXPECT_EQ(manifest->Files.size(), 149u);
    ASSERT_NE(manifest->Find("Assets/Res/TableDatas/global_tbprops"), nullptr);
    EXPECT_EQ(manifest->Find("Assets/Res/TableDataIndexs/battle_tbstats")->Tags,
              std::vector<std::string>{"Tables"});
    EXPECT_NE(manifest->Find("Assets/Res/Other/readme.txt"), nullptr);

    auto dump = Tool("dump --package " + package.string() + " global_tbprops");
    EXPECT_EQ(dump.Code, 0) << dump.Output;
    // The added rows are the last of their table, so the end of the dump is enough and the default
    // rows may change freely.
    EXPECT_TRUE(dump.Output.ends_with(
        "Id=9007 Type=Leader Rarity=Epic Name=100 Desc=0 GetDesc=0 Icon=\"Assets/Res/a \\\"b\\\".png\" Index=93\n"
        "Id=9300 Type=Gold Rarity=None Name=0 Desc=0 GetDesc=0 Icon=\"\" Index=9\n"))
        << dump.Output;
    // A one-row table dumps its record as one line.
    auto common = Tool("dump --package " + package.string() + " global_tbcommon");
    EXPECT_EQ(common.Code, 0) << common.Output;
    EXPECT_TRUE(common.Output.starts_with("DevAddress=\"")) << common.Output;
    EXPECT_EQ(std::count(common.Output.begin(), common.Output.end(), '\n'), 1) << common.Output;
    auto unknown = Tool("dump --package " + package.string() + " global_tbnothing");
    EXPECT_EQ(unknown.Code, 1);
    EXPECT_NE(unknown.Output.find("no table named global_tbnothing"), std::string::npos);
}

// One build meets two faults in different files and has to report both, so it must not stop at the
// first. A refused build also leaves no manifest behind.
TEST_F(Workspace, RefusesABadSourceNamingFileRowAndField)
{
    Write(sources / "global_tbprops.json", R"({"rows": [
        {"Id": 1, "Type": "Gold", "Rarity": "Common", "Name": 0, "Desc": 0, "GetDesc": 0, "Icon": "", "Index": 0},
        {"Id": 1, "Type": "Golden", "Rarity": "Common", "Name": 0, "Desc": 0, "GetDesc": 0, "Icon": "", "Index": 0}]})");
    fs::remove(sources / "pet_tbpet.json");
    auto run = Tool(Build());
    EXPECT_EQ(run.Code, 1);
    EXPECT_NE(run.Output.find("global_tbprops.json: row 2: field Type: unknown PropsType member \"Golden\""),
              std::string::npos)
        << run.Output;
    EXPECT_NE(run.Output.find("pet_tbpet.json: missing source"), std::string::npos) << run.Output;
    EXPECT_FALSE(fs::exists(package / PackageManifest::FileName));
}

TEST(DefaultPackage, LoadsInFullThroughTableMgr)
{
    LoadedPackage loaded(OSTRAND_PACKAGE_DIR);
    Cfg::Tables* tables = loaded.Mgr->GetTables();
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->All().size(), 74u);
    EXPECT_EQ(tables->TbProps().Get(1).Type, Cfg::PropsType::Gold);
}

// The file is changed after the build, so the package no longer matches what the tool wrote. The
// load has to fail with a ConfigFormatError that names the file; another kind of exception is not
// caught here and fails the test.
TEST_F(Workspace, AChangedPackageFileFailsItsLoad)
{
    ASSERT_EQ(Tool(Build()).Code, 0);
    Write(package / "Assets/Res/TableDataIndexs/global_tbhead", std::string(1, '\x01'));
    try
    {
        LoadedPackage loaded(package);
        // Reached only when the load went through without an exception.
        ADD_FAILURE() << "loaded a changed file";
    }
    catch (const Cfg::ConfigFormatError& e)
    {
        EXPECT_NE(std::string(e.what()).find("Assets/Res/TableDataIndexs/global_tbhead"), std::string::npos)
            << e.what();
    }
}
