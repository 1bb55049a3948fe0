#pragma once

#include <optional>
#include <string_view>

namespace Ostrand::Platform
{

// RGBA colour with float channels in [0, 1].
struct Color
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color FromBytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color Lerp(Color x, Color y, float t)
    {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr bool operator==(const Color&) const = default;

    // "#RGB", "#RRGGBB", "#RGBA", "#RRGGBBAA" or a colour name ("red", "yellow", ...);
    // nullopt when the text is none of these, so callers keep their colour.
    static std::optional<Color> ParseHtml(std::string_view text);
};

}  // namespace Ostrand::Platform
