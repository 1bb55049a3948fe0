/*
 * Checks the log's level filter and its hooks. CapturedLog collects the lines that get through,
 * and a hook collects text, stack and type.
 */
#include "platform/Log.h"

#include "CapturedLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Ostrand::Platform;

using Ostrand::Platform::Testing::CapturedLog;

TEST(Log, FilterDropsLowerLevelsAndKeepsTextVerbatim)
{
    CapturedLog log;
    // Set to Warning, the filter lets warnings and errors pass, so two of the three calls leave a
    // line.
    Log::SetFilter(LogType::Warning);
    Log::Info("Sync: {}");
    Log::Warning("<color=green>[LoginCheck]不是同一天重置</color>");
    Log::Error("Props Num Error! Id:1 Num-5");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].first, LogType::Warning);
    EXPECT_EQ(log.lines[0].second, "<color=green>[LoginCheck]不是同一天重置</color>");
    EXPECT_EQ(log.lines[1].first, LogType::Error);
}

TEST(Log, HookReceivesTextStackTraceAndTypeAndCanBeRemoved)
{
    CapturedLog log;
    std::vector<std::string> seen;
    int id = Log::AddHook([&](std::string_view text, std::string_view stack, LogType type)
                          { seen.push_back(std::string(text) + "|" + std::string(stack) + "|" +
                                           std::to_string(static_cast<int>(type))); });
    Log::Exception("boom", "at Foo()");
    // The id from AddHook identifies the hook; the exception logged after this must not reach it.
    Log::RemoveHook(id);
    Log::Exception("again");
    ASSERT_EQ(seen.size(), 1u);
    // The last part is the numeric value of LogType, which is 3 for an exception.
    EXPECT_EQ(seen[0], "boom|at Foo()|3");
}
