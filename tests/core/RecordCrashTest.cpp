// A process that keeps changing and saving the record is killed at random points and restarted:
// the record on the device is never corrupt and never older than its last completed save.
#include <csignal>
#include <cstdio>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DataFixture.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

constexpr int Uid = 77;
constexpr double Frame = 0.25;
// A change is saved at most this many frames after it was made: the delayed save (more than 5 s)
// plus the store's next 0.5 s trigger.
constexpr int UnsavedWindowFrames = 21 + 2;

std::int64_t Counter(const AccountData& record)
{
    auto it = record.PropsPackage.find(1);
    return it == record.PropsPackage.end() ? 0 : it->second.ToInt64();
}

// Runs in the child: restarts from the device copy and changes the record every frame, each change
// marked as prop changes are (delayed save). After every durable write of the global scope it
// reports "<saved counter> <counter now>" on `out`.
[[noreturn]] void RunPlayer(const std::filesystem::path& dir, int out)
{
    Platform::FakeClock clock;
    Platform::DeviceStore store(dir, clock);
    Platform::Engine engine(clock);
    auto* local = engine.Singletons().CreateSingleton<LocalDataMgr>(0, LocalDataMgr::Setup{&store});
    auto* data = engine.Singletons().CreateSingleton<DataMgr>();
    Platform::Log::SetFilter(Platform::LogType::Log);
    // A save hands the scope to the store's writer; once the frame's writes ended it is durable.
    bool handed = false;
    Platform::Log::SetSink(
        [&](Platform::LogType, std::string_view text)
        {
            if (text == "Save Data, Key: GlobalData")
            {
                handed = true;
            }
        });
    auto report = [&]
    {
        const std::string saved = local->GetString(DataMgr::RecordKey(Uid), "", true);
        AccountData record;
        if (saved.empty() || !RecordJson::TryFromJson(saved, record))
        {
            return;
        }
        const std::string line =
            std::to_string(Counter(record)) + " " + std::to_string(Counter(*data->Data())) + "\n";
        if (write(out, line.data(), line.size()) < 0)
        {
            _exit(2);
        }
    };
    data->Login(Uid, local->GetString(DataMgr::RecordKey(Uid), "", true));
    for (;;)
    {
        AccountData& record = *data->Data();
        const std::int64_t next = Counter(record) + 1;
        record.PropsPackage[1] = Platform::BigInteger(next);
        record.NickName = "n" + std::to_string(next);
        data->SaveData(true);
        clock.Advance(Frame);
        engine.Tick(Frame);
        store.WaitForWrites();
        if (std::exchange(handed, false))
        {
            report();
        }
    }
}

TEST(RecordCrashTest, KilledAtRandomPointsLosesAtMostTheUnsavedWindow)
{
    const std::filesystem::path dir = FreshDir("RecordCrashTest");
    Platform::Random random(20261231);
    std::int64_t lastSaved = 0;
    for (int round = 0; round < 8; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            close(pipeFds[0]);
            RunPlayer(dir, pipeFds[1]);
        }
        close(pipeFds[1]);
        FILE* in = fdopen(pipeFds[0], "r");
        ASSERT_NE(in, nullptr);
        const int reports = random.Range(1, 6);
        long long saved = 0;
        long long now = 0;
        for (int i = 0; i < reports; ++i)
        {
            ASSERT_EQ(std::fscanf(in, "%lld %lld", &saved, &now), 2);
            EXPECT_LE(now - saved, UnsavedWindowFrames);
            EXPECT_GE(saved, lastSaved);
        }
        // Somewhere in the next few milliseconds, most likely inside a write.
        usleep(static_cast<useconds_t>(random.Range(0, 3000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::fclose(in);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the player process ended by itself";

        Platform::FakeClock clock;
        Platform::DeviceStore store(dir, clock);
        std::string error;
        LocalData global;
        ASSERT_TRUE(RecordJson::TryFromJson(store.GetString("GlobalData"), global, &error)) << error;
        ASSERT_TRUE(global.StringDatas.contains("77"));
        AccountData record;
        ASSERT_TRUE(RecordJson::TryFromJson(global.StringDatas.at("77"), record, &error)) << error;
        const std::int64_t counter = Counter(record);
        EXPECT_GE(counter, saved) << "a completed save was lost";
        EXPECT_EQ(record.NickName, "n" + std::to_string(counter)) << "the record mixes two saves";
        EXPECT_EQ(record.UId, Uid);
        lastSaved = counter;
    }
    EXPECT_GT(lastSaved, 0);
}

}  // namespace
}  // namespace Ostrand::Game
