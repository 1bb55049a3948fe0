/*
 * Turns log text with rich-text tags into console output, either bare or with ANSI styles.
 * RenderConsoleTags scans the text once and hands each candidate tag to OpenTags, which tracks
 * what is open; a style sequence is written only when the resulting style differs from the one
 * last shown. ConsoleSink wraps this into a log sink that adds the level label and a newline.
 */
#include "platform/ConsoleText.h"

#include "platform/Color.h"

#include <array>
#include <cmath>
#include <vector>

namespace Ostrand::Platform
{
namespace
{

struct PaletteEntry
{
    int Sgr;  // the select-graphic-rendition code of the foreground colour
    int R, G, B;
};

// The 16 standard terminal colours with xterm's default values.
constexpr std::array<PaletteEntry, 16> Palette{{
    {30, 0, 0, 0},
    {31, 205, 0, 0},
    {32, 0, 205, 0},
    {33, 205, 205, 0},
    {34, 0, 0, 238},
    {35, 205, 0, 205},
    {36, 0, 205, 205},
    {37, 229, 229, 229},
    {90, 127, 127, 127},
    {91, 255, 0, 0},
    {92, 0, 255, 0},
    {93, 255, 255, 0},
    {94, 92, 92, 255},
    {95, 255, 0, 255},
    {96, 0, 255, 255},
    {97, 255, 255, 255},
}};

// Picks the palette entry with the smallest squared RGB distance; alpha is ignored. Orange (255,
// 165, 0) is 50² + 40² = 4100 from entry 33 and 90² = 8100 from entry 93, so it shows as 33.
int NearestSgr(const Color& color)
{
    auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255.0f)); };
    const int r = byte(color.r), g = byte(color.g), b = byte(color.b);
    int best = Palette[0].Sgr;
    int bestDistance = -1;
    for (const PaletteEntry& entry : Palette)
    {
        const int distance =
            (entry.R - r) * (entry.R - r) + (entry.G - g) * (entry.G - g) + (entry.B - b) * (entry.B - b);
        // The -1 start lets the first entry in, and the strict comparison keeps the earlier entry
        // on a tie.
        if (bestDistance < 0 || distance < bestDistance)
        {
            best = entry.Sgr;
            bestDistance = distance;
        }
    }
    return best;
}

struct Style
{
    int Colour = 0;  // SGR code; 0: the terminal's own
    bool Bold = false;
    bool Italic = false;
    bool operator==(const Style&) const = default;
};

// The open tags: colours nest, bold and italic count their openings.
class OpenTags
{
public:
    // Applies one tag (the text between '<' and '>'); false when it is not one of the tags this
    // renders, or closes nothing that is open.
    bool Apply(std::string_view tag)
    {
        if (tag == "b" || tag == "i")
        {
            // Counting keeps nested text bold until the outermost closing tag: after "<b><b>" one
            // "</b>" still leaves a count of 1.
            ++(tag == "b" ? m_Bold : m_Italic);
            return true;
        }
        if (tag == "/b" || tag == "/i")
        {
            int& count = tag == "/b" ? m_Bold : m_Italic;
            if (count == 0)
                return false;
            --count;
            return true;
        }
        if (tag == "/color")
        {
            if (m_Colours.empty())
                return false;
            m_Colours.pop_back();
            return true;
        }
        constexpr std::string_view colorTag = "color=";
        if (tag.starts_with(colorTag))
        {
            const auto colour = Color::ParseHtml(tag.substr(colorTag.size()));
            if (!colour)
                return false;
            // Stored already reduced to a terminal code, so two colours that map to the same entry
            // count as the same style.
            m_Colours.push_back(NearestSgr(*colour));
            return true;
        }
        return false;
    }

    Style Current() const { return {m_Colours.empty() ? 0 : m_Colours.back(), m_Bold > 0, m_Italic > 0}; }

private:
    std::vector<int> m_Colours;
    int m_Bold = 0;
    int m_Italic = 0;
};

// Resets first, so leaving an inner tag needs no memory of what the terminal showed before it.
void AppendSgr(std::string& out, const Style& style)
{
    // The leading 0 clears everything, then the wanted attributes follow: bold with colour 91
    // gives "0;1;91", and the default style gives a plain reset.
    out += "\x1b[0";
    if (style.Bold)
        out += ";1";
    if (style.Italic)
        out += ";3";
    if (style.Colour != 0)
        out += ";" + std::to_string(style.Colour);
    out += 'm';
}

}  // namespace

std::string RenderConsoleTags(std::string_view text, ConsoleTags mode)
{
    std::string out;
    out.reserve(text.size());
    OpenTags open;
    Style shown;
    std::size_t i = 0;
    while (i < text.size())
    {
        if (text[i] != '<')
        {
            out += text[i++];
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos)
        {
            // No tag can follow.
            out += text.substr(i);
            break;
        }
        // Apply changes its state only when it returns true, so refused text leaves the current
        // style as it was. It runs in Strip mode too, because whether a closing tag is removed
        // depends on what is open.
        if (!open.Apply(text.substr(i + 1, close - i - 1)))
        {
            // Plain text: a later '<' may still open a tag ("<<b>").
            out += text[i++];
            continue;
        }
        i = close + 1;
        // Comparing with the style last written avoids codes for tags that change nothing visible,
        // such as bold inside bold.
        if (mode == ConsoleTags::Ansi && open.Current() != shown)
        {
            shown = open.Current();
            AppendSgr(out, shown);
        }
    }
    // Tags left open would otherwise style whatever the terminal prints next.
    if (mode == ConsoleTags::Ansi && shown != Style{})
        AppendSgr(out, Style{});
    return out;
}

std::string_view LogPrefix(LogType type)
{
    switch (type)
    {
        case LogType::Log:
            return "[info] ";
        case LogType::Warning:
            return "[warning] ";
        case LogType::Error:
            return "[error] ";
        case LogType::Exception:
            return "[exception] ";
    }
    // Reached only by a value outside the listed types, which then gets no label.
    return "";
}

Log::Sink ConsoleSink(std::FILE* out, bool isTerminal)
{
    const ConsoleTags mode = isTerminal ? ConsoleTags::Ansi : ConsoleTags::Strip;
    // The sink keeps the raw stream pointer and does not close it, so the stream must stay open as
    // long as the sink is in use.
    return [out, mode](LogType type, std::string_view text)
    {
        std::string line(LogPrefix(type));
        line += RenderConsoleTags(text, mode);
        line += '\n';
        // The line is assembled first and written in one call, with its length given so embedded
        // zero bytes do not cut it; the flush makes it visible at once.
        std::fwrite(line.data(), 1, line.size(), out);
        std::fflush(out);
    };
}

}  // namespace Ostrand::Platform
