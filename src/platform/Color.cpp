/*
 * Turns colour text into a Color by one of two routes: a leading '#' means hex digits, anything
 * else is looked up in a table of names. Both end in integer channels that FromBytes scales to
 * floats, and text that fits neither route gives nullopt.
 */
#include "platform/Color.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Ostrand::Platform
{

namespace
{

// Returns the digit's value from 0 to 15, or -1, which ParseHtml uses to refuse the text.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The names rich-text colour tags accept.
constexpr std::array<std::pair<std::string_view, std::array<int, 4>>, 21> NamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},    {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},     {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}}, {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},       {"orange", {255, 165, 0, 255}}, {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},    {"green", {0, 128, 0, 255}},    {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},      {"teal", {0, 128, 128, 255}},   {"aqua", {0, 255, 255, 255}},
}};

}  // namespace

std::optional<Color> Color::ParseHtml(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    if (text[0] != '#')
    {
        std::string lower(text);
        // The table is lower case, so "Red" matches too. The cast is needed because std::tolower
        // is undefined for negative char values.
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& [name, bytes] : NamedColors)
            if (name == lower)
                return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    // Checking every digit first means the arithmetic below never meets a -1.
    for (char c : hex)
        if (HexDigit(c) < 0)
            return std::nullopt;
    // Alpha starts opaque and stays so for the three-channel forms.
    std::array<int, 4> bytes{0, 0, 0, 255};
    if (hex.size() == 3 || hex.size() == 4)
    {
        // Times 17 repeats the digit: '8' becomes 8 * 17 = 136, the same as "88".
        for (size_t i = 0; i < hex.size(); ++i)
            bytes[i] = HexDigit(hex[i]) * 17;
    }
    else if (hex.size() == 6 || hex.size() == 8)
    {
        for (size_t i = 0; i < hex.size() / 2; ++i)
            bytes[i] = HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]);
    }
    else
    {
        // Other lengths end here, including a lone "#".
        return std::nullopt;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace Ostrand::Platform
