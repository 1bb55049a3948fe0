/*
 * Checks how rich-text tags in log lines reach a console: turned into ANSI sequences for a
 * terminal, removed otherwise, and left alone for log hooks. RenderConsoleTags is compared string
 * by string; ConsoleSink is run through Written, which returns the exact bytes it put in a file.
 * The last test replaces the log's sink and filter and adds a hook, so it has to undo all three.
 */
#include "platform/ConsoleText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

// Everything written to a temporary file by `write`.
template <class Write>
std::string Written(Write write)
{
    // If no temporary file can be made, the callback never runs and the placeholder text makes the
    // caller's comparison fail.
    std::FILE* file = std::tmpfile();
    if (file == nullptr)
        return "<no temporary file>";
    write(file);
    // C requires a reposition between writing and reading the same stream.
    std::rewind(file);
    std::string text;
    // An int, so that a 0xFF byte stays distinct from EOF.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

}  // namespace

TEST(ConsoleText, RendersColourBoldAndItalicTagsOrStripsThem)
{
    // Each ANSI sequence starts with 0 and then names the whole active style, so it does not
    // depend on the one before: bold inside green gives 0;1;32, and closing the bold gives 0;32. A
    // tag that leaves the style as it is, like bold inside bold, emits nothing.
    struct Case
    {
        const char* text;
        const char* stripped;
        const char* ansi;
    } cases[] = {
        {"Sync: done", "Sync: done", "Sync: done"},
        // Named colours and hex colours map to the nearest of the 16 terminal colours.
        {"<color=orange>Net ServiceAddress: http://a</color>", "Net ServiceAddress: http://a",
         "\x1b[0;33mNet ServiceAddress: http://a\x1b[0m"},
        {"<color=yellow>解锁了技能位</color>", "解锁了技能位", "\x1b[0;93m解锁了技能位\x1b[0m"},
        {"<color=#FFE000>a</color>b", "ab", "\x1b[0;93ma\x1b[0mb"},
        {"<color=#0000ff80>a</color>", "a", "\x1b[0;34ma\x1b[0m"},
        {"<i>x</i>", "x", "\x1b[0;3mx\x1b[0m"},
        // Closing an inner tag restores the outer style.
        {"<color=green>a<b>b<color=red>c</color>d</b>e</color>f", "abcdef",
         "\x1b[0;32ma\x1b[0;1;32mb\x1b[0;1;91mc\x1b[0;1;32md\x1b[0;32me\x1b[0mf"},
        {"<b><b>x</b>y</b>z", "xyz", "\x1b[0;1mxy\x1b[0mz"},
        // A tag left open ends with the text.
        {"<b>bold to the end", "bold to the end", "\x1b[0;1mbold to the end\x1b[0m"},
        {"<color=blue><i>x", "x", "\x1b[0;34m\x1b[0;3;34mx\x1b[0m"},
        // A closing tag with nothing open, a colour that does not parse and other tags stay.
        {"done</color></b>", "done</color></b>", "done</color></b>"},
        {"<color=chartreuse>x</color>", "<color=chartreuse>x</color>", "<color=chartreuse>x</color>"},
        {"<color=#12345>x", "<color=#12345>x", "<color=#12345>x"},
        {"<color=>x<color>", "<color=>x<color>", "<color=>x<color>"},
        {"<size=40>big</size> <s>x</s> <B>y</B>", "<size=40>big</size> <s>x</s> <B>y</B>",
         "<size=40>big</size> <s>x</s> <B>y</B>"},
        // A '<' of plain text.
        {"hp < 5 and a<b", "hp < 5 and a<b", "hp < 5 and a<b"},
        {"1 < 2 > 0", "1 < 2 > 0", "1 < 2 > 0"},
        {"<<b>x</b>>", "<x>", "<\x1b[0;1mx\x1b[0m>"},
        {"a <b", "a <b", "a <b"},
        {"", "", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(RenderConsoleTags(c.text, ConsoleTags::Strip), c.stripped) << c.text;
        EXPECT_EQ(RenderConsoleTags(c.text, ConsoleTags::Ansi), c.ansi) << c.text;
    }
}

TEST(ConsoleText, TheSinkRendersForATerminalAndStripsOtherwise)
{
    struct Case
    {
        bool terminal;
        LogType type;
        const char* line;
    } cases[] = {
        {true, LogType::Warning, "[warning] \x1b[0;91mNet\x1b[0m <size=2>\n"},
        {false, LogType::Warning, "[warning] Net <size=2>\n"},
        {false, LogType::Log, "[info] Net <size=2>\n"},
    };
    // The terminal flag is passed in, so the ANSI path can be tested on a plain file.
    for (const auto& c : cases)
        EXPECT_EQ(Written([&](std::FILE* file)
                          { ConsoleSink(file, c.terminal)(c.type, "<color=red>Net</color> <size=2>"); }),
                  c.line)
            << c.terminal;
}

TEST(ConsoleText, OnlyTheConsoleSeesTheRenderedText)
{
    std::vector<std::string> hooked;
    const LogType filter = Log::Filter();
    Log::SetFilter(LogType::Log);
    const int hook =
        Log::AddHook([&](std::string_view text, std::string_view, LogType) { hooked.emplace_back(text); });
    const std::string console = Written(
        [](std::FILE* file)
        {
            // The old sink returns inside the callback, because Written closes the file right
            // afterwards and the console sink still holds that pointer.
            Log::Sink previous = Log::SetSink(ConsoleSink(file, false));
            Log::Error("<b>Props Num Error!</b> Id:1");
            Log::SetSink(std::move(previous));
        });
    Log::RemoveHook(hook);
    Log::SetFilter(filter);
    EXPECT_EQ(console, "[error] Props Num Error! Id:1\n");
    EXPECT_EQ(hooked, std::vector<std::string>{"<b>Props Num Error!</b> Id:1"});
}
