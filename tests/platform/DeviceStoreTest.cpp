/*
 * Runs DeviceStore against real files and checks what survives a reopen, a damaged file, a missing
 * directory or a killed process, and what Salvage can still read from a file that was moved aside.
 * Tests that reopen a store close the first one by ending its scope, so the second sees only what
 * reached the disk. The fixture's clock stands still, which makes the names of moved-aside files
 * predictable, and its captured log lets tests count the errors a store reports.
 */
#include "CapturedLog.h"
#include "TestDir.h"
#include "platform/Clock.h"
#include "platform/DeviceStore.h"
#include "platform/Log.h"
#include "platform/OffThreadWork.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Ostrand::Platform;
using Ostrand::Platform::Testing::CapturedLog;
namespace fs = std::filesystem;

namespace
{

// GoogleTest builds a new fixture for each test, so the log is captured before SetUp and released
// after TearDown. Stores are locals of the test body and are therefore closed before their
// directory is deleted.
class DeviceStoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_Dir = Testing::ProcessTempPath(
            "device_store_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // TearDown does not run when a test process dies, so a folder left by an earlier run is
        // cleared here.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
    }
    void TearDown() override
    {
        // The error_code overload does not throw, so a failed clean-up does not fail the test.
        std::error_code ignored;
        fs::remove_all(m_Dir, ignored);
    }

    std::vector<fs::path> CorruptCopies() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(m_Dir))
        {
            // rfind with position 0 is a prefix test. It would also count a companion file, such
            // as a -wal, moved aside under the same prefix.
            if (entry.path().filename().string().rfind("device.db.corrupt-", 0) == 0)
            {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path m_Dir;
    FakeClock m_Clock{1'700'000'000.0};  // 2023-11-14 22:13:20 UTC
    CapturedLog m_Log;
};

// The value of key `k` in round `round`: long enough to span pages, and self-describing so a torn
// or mixed value is recognised.
std::string RoundValue(int k, int round)
{
    // Round 0 gives 20000 letters 'a', round 1 gives 22111 letters 'b', and round 20 wraps to
    // 20000 + 42220 % 40000 = 22220 letters 'u'. The changing length makes successive rounds
    // occupy different numbers of pages.
    return "k" + std::to_string(k) + ":" + std::to_string(round) + ":" +
           std::string(20000 + (round * 2111) % 40000, static_cast<char>('a' + round % 26));
}

// Returns the round a value was written in, or -1 if it is not exactly what RoundValue makes for
// that key. The number between the colons is only a claim: the whole value is rebuilt from it and
// compared, so "k2:14:" followed by anything but the right count of 'o' gives -1. An empty value,
// as from a lost key, gives -1 too.
int RoundOf(int k, const std::string& value)
{
    std::string prefix = "k" + std::to_string(k) + ":";
    if (value.rfind(prefix, 0) != 0)
    {
        return -1;
    }
    auto colon = value.find(':', prefix.size());
    if (colon == std::string::npos)
    {
        return -1;
    }
    int round = std::stoi(value.substr(prefix.size(), colon - prefix.size()));
    return value == RoundValue(k, round) ? round : -1;
}

}  // namespace

TEST_F(DeviceStoreTest, ValuesPersistAndTheCredentialIsSeparate)
{
    {
        DeviceStore store(m_Dir, m_Clock);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.GetString("GlobalData", "fallback"), "fallback");
        EXPECT_TRUE(store.SetString("GlobalData", R"({"IntDatas":{},"StringDatas":{"7":"{\"UId\":7}"}})"));
        // The explicit length 8 keeps the zero byte and the "nul" after it; built from the bare
        // literal, the string would stop at "with" and the test would not cover embedded zeros.
        EXPECT_TRUE(store.SetString("123", std::string("with\0nul", 8)));
        EXPECT_TRUE(store.SetString("gone", "x"));
        EXPECT_TRUE(store.Remove("gone"));
        EXPECT_TRUE(store.SetCredential("secret-credential"));
        EXPECT_TRUE(store.Flush());
        // The credential is not a plain key.
        EXPECT_FALSE(store.HasKey("AuthKey"));
        EXPECT_EQ(store.GetString("AuthKey", "none"), "none");
    }
    struct stat info
    {
    };
    ASSERT_EQ(::stat((m_Dir / DeviceStore::FileName).c_str(), &info), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions, which must be read
    // and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    DeviceStore store(m_Dir, m_Clock);
    EXPECT_EQ(store.GetString("GlobalData"), R"({"IntDatas":{},"StringDatas":{"7":"{\"UId\":7}"}})");
    EXPECT_EQ(store.GetString("123"), std::string("with\0nul", 8));
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetCredential(), "secret-credential");
    EXPECT_TRUE(store.ClearCredential());
    EXPECT_EQ(store.GetCredential(), "");
    EXPECT_TRUE(m_Log.Texts(LogType::Error).empty());
}

TEST_F(DeviceStoreTest, ExistingFilesWithLooserModesArePrivateOnceOpen)
{
    {
        DeviceStore store(m_Dir, m_Clock);
        ASSERT_TRUE(store.SetString("k", "v"));
    }
    const std::string file = (m_Dir / DeviceStore::FileName).string();
    for (const std::string& name : {file, file + "-wal", file + "-shm"})
    {
        // SQLite normally deletes the -wal and -shm files when the last connection closes. Append
        // mode creates them again for the chmod while leaving the database's content untouched.
        std::ofstream(name, std::ios::app).flush();
        ASSERT_EQ(::chmod(name.c_str(), 0644), 0);
    }
    DeviceStore store(m_Dir, m_Clock);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetString("k"), "v");
    // Checked while the store is open, since closing it can remove the two companion files.
    for (const std::string& name : {file, file + "-wal", file + "-shm"})
    {
        struct stat info
        {
        };
        ASSERT_EQ(::stat(name.c_str(), &info), 0) << name;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

// The open store keeps its lock on the write-ahead index, also after narrowing the files' modes: a
// second process (another run on the same folder, a reader) that found the index free would take
// itself for its first user and cut it to nothing under this one.
TEST_F(DeviceStoreTest, AnotherProcessFindsTheOpenStoresIndexInUse)
{
    const std::string file = (m_Dir / DeviceStore::FileName).string();
    {
        DeviceStore first(m_Dir, m_Clock);
        ASSERT_TRUE(first.SetString("k", "v"));
    }
    // A looser mode makes the next open narrow it. That step is delicate: POSIX drops all of a
    // process's fcntl locks on a file as soon as the process closes any descriptor of that file,
    // so narrowing through a second descriptor after SQLite has locked the index would lose the
    // lock.
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    DeviceStore store(m_Dir, m_Clock);
    ASSERT_TRUE(store.SetString("k", "w"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // fcntl locks are not inherited across fork, so the parent's lock looks foreign to the child.
    // The child leaves through _exit, which skips the destructors of the copied store and fixture;
    // those would otherwise act on the parent's files.
    if (child == 0)
    {
        // Locks are seen only from another process.
        const int fd = ::open((file + "-shm").c_str(), O_RDWR | O_CLOEXEC);
        // Zero start and length cover the whole file. F_GETLK takes no lock: it replaces l_type
        // with that of a conflicting lock, or with F_UNLCK if there is none, and a write probe
        // conflicts with read locks as well. A failed open counts as not held.
        struct flock probe{};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        const bool held = fd >= 0 && ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
        ::_exit(held ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the store holds no lock on its index";
    EXPECT_EQ(store.GetString("k"), "w");
}

TEST_F(DeviceStoreTest, UnusableFileIsMovedAsideOnceAndTheStoreStartsEmpty)
{
    auto db = m_Dir / DeviceStore::FileName;
    // Three ways for a file to be unusable: not SQLite at all, SQLite but cut short, and intact
    // SQLite whose kv table has other columns.
    struct Case
    {
        const char* name;
        void (*make)(const fs::path& file);
    } cases[] = {
        {"garbage", [](const fs::path& file) { std::ofstream(file) << "this is not a database at all"; }},
        {"truncated database",
         [](const fs::path& file)
         {
             {
                 FakeClock c;
                 DeviceStore s(file.parent_path(), c);
                 for (int i = 0; i < 50; ++i)
                 {
                     s.SetString("key" + std::to_string(i), std::string(2000, 'v'));
                 }
                 s.Flush();
             }
             // The inner scope has closed the store by now, so nothing writes to the file after
             // the cut. About 100000 bytes of values went in; one 4096-byte page and 100 bytes of
             // the next remain.
             fs::resize_file(file, 4096 + 100);
         }},
        {"foreign schema",
         [](const fs::path& file)
         {
             sqlite3* raw = nullptr;
             sqlite3_open(file.c_str(), &raw);
             sqlite3_exec(raw, "CREATE TABLE kv(x INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(raw);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        m_Log.lines.clear();
        c.make(db);
        // Building the truncated database runs a store of its own, and whatever that logs must not
        // count towards the single error expected below.
        m_Log.lines.clear();

        DeviceStore store(m_Dir, m_Clock);
        EXPECT_TRUE(store.IsPersistent());
        // The truncated case did store key1, so its absence shows that nothing of the old file is
        // carried over.
        EXPECT_FALSE(store.HasKey("key1"));
        EXPECT_TRUE(store.SetString("key1", "fresh"));
        EXPECT_EQ(store.GetString("key1"), "fresh");
        ASSERT_EQ(m_Log.Texts(LogType::Error).size(), 1u);
        auto copies = CorruptCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0].filename(), "device.db.corrupt-20231114T221320Z");
        EXPECT_NE(m_Log.Texts(LogType::Error)[0].find("device.db.corrupt-20231114T221320Z"),
                  std::string::npos);
    }
    // A second bad file at the same second does not overwrite the first copy.
    std::ofstream(db, std::ios::trunc) << "garbage again";
    // The clock has not moved, so this copy would get the same timestamp as the one from the last
    // loop pass. Two copies mean the store chose another name.
    DeviceStore again(m_Dir, m_Clock);
    EXPECT_EQ(CorruptCopies().size(), 2u);
}

TEST_F(DeviceStoreTest, WithoutAUsableDirectoryTheStoreRunsInMemory)
{
    auto blocked = m_Dir / "not-a-directory";
    std::ofstream(blocked) << "a file where the data directory should be";
    // With a regular file in the directory's place nothing can be created below it, not even by
    // root, whom permission bits would not stop.
    DeviceStore store(blocked, m_Clock);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.SetString("k", "v"));
    EXPECT_EQ(store.GetString("k"), "v");
    EXPECT_TRUE(store.SetCredential("c"));
    EXPECT_EQ(store.GetCredential(), "c");
    EXPECT_EQ(m_Log.Texts(LogType::Error).size(), 1u);
}

// A child process writes all keys round after round and reports each finished round through a
// pipe; the parent kills it after a given number of reports, reopens the store and compares. Each
// pass continues from the state the previous kill left.
TEST_F(DeviceStoreTest, KilledDuringWritesLeavesEveryKeyWithAnOldOrNewValue)
{
    constexpr int Keys = 6;
    {
        DeviceStore store(m_Dir, m_Clock);
        for (int k = 0; k < Keys; ++k)
        {
            // Round 0 gives every key a value, so a missing key after a kill is always a loss.
            ASSERT_TRUE(store.SetString("key" + std::to_string(k), RoundValue(k, 0)));
        }
    }
    int lastCompleted = 0;
    // Kill at several points of the loop to land in different phases of a write.
    for (int killAfter : {3, 11, 17, 29, 40, 57})
    {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(pipeFds[0]);
            // The child opens its own store after the fork, because an SQLite connection must not
            // be carried across one.
            DeviceStore store(m_Dir, m_Clock);
            for (int round = lastCompleted + 1; round < lastCompleted + 100000; ++round)
            {
                for (int k = 0; k < Keys; ++k)
                {
                    store.SetString("key" + std::to_string(k), RoundValue(k, round));
                }
                // Sent only after all six writes have returned, so a round the parent reads is one
                // the store has accepted in full.
                if (::write(pipeFds[1], &round, sizeof round) != sizeof round)
                {
                    break;
                }
            }
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        int round = 0;
        // With lastCompleted 0 and killAfter 3 this stops once round 3 is read, by which time the
        // child may be in round 4 or beyond. The values found may therefore be newer than the last
        // round read, but not older.
        while (round < lastCompleted + killAfter && ::read(pipeFds[0], &round, sizeof round) == sizeof round)
        {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        // A child that ended by itself would not have been interrupted while writing, so the pass
        // would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status));

        DeviceStore store(m_Dir, m_Clock);
        std::vector<int> found;
        for (int k = 0; k < Keys; ++k)
        {
            found.push_back(RoundOf(k, store.GetString("key" + std::to_string(k))));
            // Every round the child reported is on disk, and no value is torn.
            EXPECT_GE(found[k], round) << "key" << k;
        }
        // Keys are written in order, so a later key is never ahead of an earlier one, and at most
        // one round is in flight.
        for (int k = 1; k < Keys; ++k)
        {
            // A kill after the third write of round 7 leaves 7, 7, 7, 6, 6, 6, which passes; 7, 6,
            // 7 would mean a later write survived an earlier one that was lost.
            EXPECT_LE(found[k], found[k - 1]);
            EXPECT_GE(found[k], found[0] - 1);
        }
        // The first key is written first in each round, so it holds the newest round. The next
        // child starts one above it and does not reuse a number already on disk.
        int newest = found[0];
        lastCompleted = newest;
        // The child's captured lines stay in its own memory, so this covers the parent's reopen
        // only.
        EXPECT_TRUE(m_Log.Texts(LogType::Error).empty());
    }
}

namespace
{

// A store written the normal way, with its index page of the key-value table overwritten, so the
// next open moves it aside. Pages: 1 schema, 2 values, 3 their index, 4 credential, 5 its index.
void DamagedStore(const fs::path& dir, const std::string& id, const std::string& credential)
{
    {
        FakeClock c;
        DeviceStore s(dir, c);
        s.SetString("DeviceUniqueIdentifier", id);
        s.SetString("GlobalData", std::string(3000, 'g'));
        s.SetCredential(credential);
    }
    // Opening for both reading and writing keeps the existing content; writing alone would
    // truncate the file. The store is closed by now, so its pages are in the main file.
    std::fstream file(dir / DeviceStore::FileName, std::ios::binary | std::ios::in | std::ios::out);
    // Pages count from 1, so page 3 starts at byte 8192.
    file.seekp(2 * 4096);
    file.write(std::string(4096, '\x5a').data(), 4096);
}

// Gives one "name:size" entry for each directory entry, sorted because directory iteration has no
// fixed order, so two listings can be compared directly. It shows files that appear, vanish or
// change size, but not a rewrite of equal length.
std::vector<std::string> Listing(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
    {
        names.push_back(entry.path().filename().string() + ":" +
                        (entry.is_regular_file() ? std::to_string(entry.file_size()) : "-"));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST_F(DeviceStoreTest, SalvageReadsTheKeyAndTheCredentialOfTheMovedAsideFileAndWritesNothing)
{
    DamagedStore(m_Dir, "device-1", "credential-1");
    DeviceStore store(m_Dir, m_Clock);
    ASSERT_FALSE(store.MovedAside().empty());
    EXPECT_EQ(store.MovedAside().filename(), "device.db.corrupt-20231114T221320Z");
    EXPECT_FALSE(store.HasKey("DeviceUniqueIdentifier"));  // the new store starts empty

    // The file's bytes are compared as well as the listing, which would miss a change that keeps
    // the size.
    std::ifstream in(store.MovedAside(), std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto listing = Listing(m_Dir);
    const DeviceStore::Salvaged found = DeviceStore::Salvage(store.MovedAside(), "DeviceUniqueIdentifier");
    EXPECT_EQ(found.Value, "device-1");
    EXPECT_EQ(found.Credential, "credential-1");
    EXPECT_EQ(found.Problem, "");
    std::ifstream again(store.MovedAside(), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), before);
    EXPECT_EQ(Listing(m_Dir), listing);
}

TEST_F(DeviceStoreTest, SalvageTrustsNothingInTheFile)
{
    struct Case
    {
        // Also used as the database's file name, so each case needs its own.
        const char* name;
        const char* sql;  // run on a fresh database file
        const char* value;
        const char* credential;
    };
    const std::string longValue(DeviceStore::MaxSalvagedBytes + 1, 'x');
    // The case table keeps a pointer into this string, so it must be declared first and outlive
    // the loop.
    const std::string longSql =
        "CREATE TABLE kv(key TEXT, value TEXT); CREATE TABLE credential(name TEXT, value TEXT);"
        "INSERT INTO kv VALUES('DeviceUniqueIdentifier', '" +
        longValue + "'); INSERT INTO credential VALUES('AuthKey', 'ok-1');";
    // The two values are judged separately: an overlong key value leaves the credential readable.
    // In the third case the credential's value column has no type on purpose, since a TEXT column
    // would turn 12345 into a string and the row would no longer test a number.
    const Case cases[] = {
        {"plain values",
         "CREATE TABLE kv(key TEXT, value TEXT); CREATE TABLE credential(name TEXT, value TEXT);"
         "INSERT INTO kv VALUES('DeviceUniqueIdentifier', 'id-1');"
         "INSERT INTO credential VALUES('AuthKey', 'ok-1');",
         "id-1", "ok-1"},
        {"too long a value", longSql.c_str(), "", "ok-1"},
        {"control characters and a number",
         "CREATE TABLE kv(key TEXT, value TEXT); CREATE TABLE credential(name TEXT, value);"
         "INSERT INTO kv VALUES('DeviceUniqueIdentifier', 'id' || char(10) || '1');"
         "INSERT INTO credential VALUES('AuthKey', 12345);",
         "", ""},
        // A view runs the file's own SQL; salvage reads tables only.
        {"views in place of the tables",
         "CREATE VIEW kv AS SELECT 'DeviceUniqueIdentifier' AS key, 'id-v' AS value;"
         "CREATE VIEW credential AS SELECT 'AuthKey' AS name, 'ok-v' AS value;",
         "", ""},
        {"no tables at all", "CREATE TABLE other(x);", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const fs::path file = m_Dir / (std::string(c.name) + ".db");
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
        sqlite3_close(raw);
        const DeviceStore::Salvaged found = DeviceStore::Salvage(file, "DeviceUniqueIdentifier");
        EXPECT_EQ(found.Value, c.value);
        EXPECT_EQ(found.Credential, c.credential);
        // A problem must be named unless both values were found, so the overlong case reports one
        // although its credential is returned.
        EXPECT_EQ(found.Problem.empty(), *c.value != '\0' && *c.credential != '\0');
    }
    // Not a file at all.
    fs::create_directory(m_Dir / "a directory");
    EXPECT_EQ(DeviceStore::Salvage(m_Dir / "a directory", "DeviceUniqueIdentifier").Problem,
              "not a regular file");
}

TEST_F(DeviceStoreTest, AnExistingEmptyFileIsReported)
{
    // SQLite takes a file of zero bytes for a new database, so without this report a store that
    // lost its content would look like a first run.
    std::ofstream(m_Dir / DeviceStore::FileName).flush();
    DeviceStore store(m_Dir, m_Clock);
    EXPECT_TRUE(store.IsPersistent());
    ASSERT_EQ(m_Log.Texts(LogType::Error).size(), 1u);
    EXPECT_NE(m_Log.Texts(LogType::Error)[0].find("is empty (0 bytes)"), std::string::npos);
    // A new store, made by the store itself, is not.
    fs::remove_all(m_Dir / "new");
    DeviceStore fresh(m_Dir / "new", m_Clock);
    // Still the one error from before, so the fresh store added none.
    EXPECT_EQ(m_Log.Texts(LogType::Error).size(), 1u);
}

TEST_F(DeviceStoreTest, SalvageReadsValuesStillOnlyInTheJournalAndLeavesNoFileBehind)
{
    // A run killed before its journal was folded in: the values are only in the -wal file.
    const fs::path copy = m_Dir / "copy" / "device.db.corrupt-1";
    {
        DeviceStore store(m_Dir, m_Clock);
        store.SetString("DeviceUniqueIdentifier", "device-2");
        store.SetCredential("credential-2");
        // Copied while the store is open: closing it would fold the journal into the database and
        // delete the -wal file, and the copy would no longer show the killed state.
        fs::create_directories(copy.parent_path());
        fs::copy_file(m_Dir / DeviceStore::FileName, copy);
        fs::copy_file(m_Dir / (std::string(DeviceStore::FileName) + "-wal"), copy.string() + "-wal");
    }
    // Guards the premise, as an empty journal would leave nothing here to test.
    ASSERT_GT(fs::file_size(copy.string() + "-wal"), 0u);
    const auto listing = Listing(copy.parent_path());
    const DeviceStore::Salvaged found = DeviceStore::Salvage(copy, "DeviceUniqueIdentifier");
    EXPECT_EQ(found.Value, "device-2");
    EXPECT_EQ(found.Credential, "credential-2");
    EXPECT_EQ(Listing(copy.parent_path()), listing);
}

// A runner ahead of real time holds results so that a write is seen as done at the frame after
// the one that asked for it, however fast the writer thread was; a caller that waits for the
// writes reads them at once.
TEST_F(DeviceStoreTest, HeldWritesShowAsDoneOnlyOnReleaseOrAfterAWait)
{
    auto work = std::make_shared<OffThreadWork>();
    DeviceStore store(m_Dir, m_Clock);
    store.CountWritesIn(work);
    work->HoldResults(true);

    auto first = store.SetStringLater("GlobalData", "one");
    ASSERT_TRUE(work->WaitForIdle(10));
    // The writer is idle, so the write itself is finished; only its result is being held back.
    EXPECT_FALSE(first->Done.load());
    work->Release();
    EXPECT_TRUE(first->Done.load());
    EXPECT_TRUE(first->Ok);

    auto second = store.SetStringLater("GlobalData", "two");
    // Makes the held result visible without a call to Release.
    store.WaitForWrites();
    EXPECT_TRUE(second->Done.load());
    EXPECT_EQ(store.GetString("GlobalData"), "two");

    auto third = store.SetStringLater("GlobalData", "three");
    ASSERT_TRUE(work->WaitForIdle(10));
    EXPECT_FALSE(third->Done.load());
    work->HoldResults(false);  // lets go of what it held
    EXPECT_TRUE(third->Done.load());
    // With holding switched off, a result shows as soon as the writer is idle.
    auto fourth = store.SetStringLater("GlobalData", "four");
    ASSERT_TRUE(work->WaitForIdle(10));
    EXPECT_TRUE(fourth->Done.load());
    EXPECT_TRUE(m_Log.Texts(LogType::Error).empty());
}
