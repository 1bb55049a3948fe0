/*
 * Checks the checksum, the path rule and the saving and loading of a package manifest. The three
 * belong together: a manifest entry stores a file's size and CRC-32 under a path that has to pass
 * the rule, both when a file is added and when JSON text is read.
 */
#include "platform/Crc32.h"
#include "platform/PackageManifest.h"
#include "TestDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Ostrand::Platform;

TEST(Crc32, KnownValues)
{
    EXPECT_EQ(Crc32("", 0), 0u);
    // This is the standard check value of CRC-32. The optional third argument is the checksum so
    // far, which lets data be processed in pieces.
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
    // Incremental use gives the same result as one pass.
    EXPECT_EQ(Crc32("56789", 5, Crc32("1234", 4)), 0xCBF43926u);
}

// A path is refused if it is empty, starts with a slash, contains a backslash or has a part that
// is exactly "." or "..". Empty parts and names such as "..." or "b.." pass.
TEST(PackageManifest, SafeAssetPaths)
{
    struct Case
    {
        const char* path;
        bool safe;
    } cases[] = {
        {"Assets/Res/TableDatas/global_tbprops", true},
        {"Assets/Res/../../etc/passwd", false},
        {"/etc/passwd", false},
        {"", false},
        {"Assets/./Res", false},
        {"Assets\\Res", false},
        // Only whole parts count, wherever they sit.
        {"Assets/Res/..", false},
        {"..", false},
        {"Assets//../x", false},
        {"Assets/Res/.", false},
        {"Assets//Res/", true},
        {"Assets/.hidden/...", true},
        {"Assets/..a/b..", true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsSafeAssetPath(c.path), c.safe) << c.path;
    }
}

TEST(PackageManifest, AddSaveLoadRoundTripAndRejectsBadText)
{
    auto dir = Testing::ProcessTempPath("manifest_test");
    // Clears what an interrupted earlier run may have left behind.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Assets/Res");
    std::ofstream(dir / "Assets/Res/a.txt") << "123456789";

    PackageManifest m{"DefaultPackage", "1.0.0", {}};
    ASSERT_TRUE(m.AddFile(dir, "Assets/Res/a.txt", {"Tables"}));
    EXPECT_FALSE(m.AddFile(dir, "Assets/Res/missing.txt", {}));
    EXPECT_FALSE(m.AddFile(dir, "../outside", {}));
    ASSERT_TRUE(m.Save(dir));

    auto loaded = PackageManifest::Load(dir);
    ASSERT_TRUE(loaded);
    // Neither of the two refused files may have left an entry.
    ASSERT_EQ(loaded->Files.size(), 1u);
    const auto* f = loaded->Find("Assets/Res/a.txt");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Size, 9u);
    EXPECT_EQ(f->CRC32, 0xCBF43926u);
    EXPECT_EQ(f->Tags, std::vector<std::string>{"Tables"});
    std::filesystem::remove_all(dir);

    std::string error;
    EXPECT_FALSE(PackageManifest::FromJson("{", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(PackageManifest::FromJson(
        R"({"PackageName":"p","PackageVersion":"1","Files":[{"Path":"../x","Size":1,"CRC32":1}]})", &error));
    // This entry has no size or checksum, and the call passes no error pointer.
    EXPECT_FALSE(PackageManifest::FromJson(R"({"PackageName":"p","PackageVersion":"1","Files":[{"Path":"a"}]})"));
}
