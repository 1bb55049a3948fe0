/*
 * Drives the event sink through real files in a temporary directory and reads them back as lines,
 * so the checks look at the text on disk and not at the sink's state. Where a second run or the
 * final file matters, the sink lives in an inner block and is destroyed before the file is read.
 * The other cases cover text that is not valid UTF-8 and a path that cannot be opened.
 */
#include "sdk/AnalyticsSink.h"

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempDir.h"

namespace Ostrand::Game
{
namespace
{

std::vector<std::string> Lines(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
    {
        lines.push_back(line);
    }
    return lines;
}

TEST(AnalyticsSink, AppendsOneJsonObjectPerEventInKeyOrder)
{
    Testing::TempDir dir;
    // Nothing in this test creates "data", so the sink has to make the directory before it can
    // open the file.
    auto file = dir.path / "data" / AnalyticsSink::DefaultFileName;
    {
        AnalyticsSink sink(file);
        SdkDict params;
        params["game_event_id"] = 1000;
        sink.Write("game_event", params);
        SdkDict shop;
        shop["uid"] = 7;
        shop["server_time"] = 1700000000123LL;
        shop["enum_value"] = "Gift";
        sink.Write("shop", shop);
        sink.Write("trait_entry", SdkDict());
    }
    {
        AnalyticsSink reopened(file);  // a second run appends
        reopened.Write("game_event", SdkDict{{"game_event_id", 2000}});
    }
    EXPECT_THAT(Lines(file),
                ::testing::ElementsAre(R"({"event":"game_event","params":{"game_event_id":1000}})",
                                       R"({"event":"shop","params":{"uid":7,"server_time":1700000000123,"enum_value":"Gift"}})",
                                       R"({"event":"trait_entry","params":{}})",
                                       R"({"event":"game_event","params":{"game_event_id":2000}})"));
}

TEST(AnalyticsSink, InvalidUtf8IsReplacedNotFatal)
{
    Testing::TempDir dir;
    AnalyticsSink sink(dir.path / "a.jsonl");
    sink.Write("game_event", SdkDict{{"msg", std::string("bad \xff byte")}});
    // The sink is still alive here, so the line has to reach the file during Write and not at
    // destruction.
    auto lines = Lines(dir.path / "a.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], R"({"event":"game_event","params":{"msg":"bad \uFFFD byte"}})");
}

TEST(AnalyticsSink, AnUnwritableFileIsReportedOnceAndEventsDropped)
{
    Testing::TempDir dir;
    Testing::LogCapture log;
    AnalyticsSink sink(dir.path);  // a directory cannot be opened for appending
    sink.Write("a", SdkDict());
    sink.Write("b", SdkDict());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], ::testing::StartsWith("error: analytics sink"));
}

TEST(AnalyticsSink, TheFileIsPrivateWhetherNewOrLeftWithLooserModes)
{
    const ::mode_t oldMask = ::umask(0);
    // -1 means no file yet; the others are modes of a file left behind, which the sink has to
    // tighten to 0600.
    for (const int existing : {-1, 0644, 0666, 0604})
    {
        SCOPED_TRACE(existing);
        Testing::TempDir dir;
        const auto file = dir.path / AnalyticsSink::DefaultFileName;
        if (existing >= 0)
        {
            std::ofstream(file) << R"({"event":"old","params":{}})" << '\n';
            ASSERT_EQ(::chmod(file.c_str(), static_cast<::mode_t>(existing)), 0);
        }
        {
            AnalyticsSink sink(file);
            sink.Write("game_event", SdkDict());
        }
        struct stat st
        {
        };
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(Lines(file).size(), existing < 0 ? 1u : 2u);  // appended, not replaced
    }
    ::umask(oldMask);
}

}  // namespace
}  // namespace Ostrand::Game
