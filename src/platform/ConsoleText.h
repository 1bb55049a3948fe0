#pragma once

#include "platform/Log.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace Ostrand::Platform
{

// How a console shows the rich-text tags the game writes into its log texts.
enum class ConsoleTags
{
    Strip,  // the tags taken out: a file or pipe gets the bare text
    Ansi,   // the tags shown as ANSI styles, for a terminal
};

// The text with its <color=...>, <b> and <i> tags rendered or stripped. A colour is a name or
// #rgb, #rgba, #rrggbb or #rrggbbaa (Color::ParseHtml) and shows as the nearest of the 16 standard
// terminal colours; a closing tag returns to the style outside it, and a tag left open ends with
// the text. Every other tag, a colour that does not parse, a closing tag with nothing open and a
// '<' of plain text stay as they are.
std::string RenderConsoleTags(std::string_view text, ConsoleTags mode);

// The level label a console line starts with ("[warning] ").
std::string_view LogPrefix(LogType type);

// A log sink for a console stream: one line per message, its level label first, its tags as ANSI
// styles when the stream is a terminal and stripped otherwise. The text the log's hooks receive is
// untouched.
Log::Sink ConsoleSink(std::FILE* out, bool isTerminal);

}  // namespace Ostrand::Platform
