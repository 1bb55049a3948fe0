/*
 * Converts between UTF-8, code points and UTF-16. DecodeOne does all the reading of UTF-8: ToUtf16
 * and IsValid call it repeatedly and drop the bytes it reports as used. Their loops end because it
 * uses at least one byte of any non-empty text. Append goes the other way, one code point at a
 * time.
 */
#include "platform/Utf8.h"

namespace Ostrand::Platform::Utf8
{

Decoded DecodeOne(std::string_view text)
{
    if (text.empty())
    {
        return {Replacement, 0, false};
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
    {
        return {lead, 1, true};
    }
    // Sequence length and the allowed range of the second byte, which rules out overlong forms,
    // surrogates and values above U+10FFFF (the well-formed table of the Unicode standard).
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    char32_t value = 0;
    // C0 and C1 are left out, as they could only start overlong forms of values below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        length = 2;
        value = lead & 0x1F;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        value = lead & 0x0F;
        // After E0 a second byte below A0 would encode a value under U+0800, which fits in two
        // bytes. After ED one above 9F would give a surrogate, from U+D800 on.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        value = lead & 0x07;
        // F0 90 starts at U+10000, the first value that needs four bytes, and F4 8F ends at
        // U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
    {
        return {Replacement, 1, false};
    }
    std::size_t used = 1;
    for (; used < length; ++used)
    {
        if (used >= text.size())
        {
            return {Replacement, used, false};
        }
        const auto next = static_cast<unsigned char>(text[used]);
        const unsigned char min = used == 1 ? low : 0x80;
        const unsigned char max = used == 1 ? high : 0xBF;
        if (next < min || next > max)
        {
            // The offending byte is not counted, so the next call reads it as a lead: E2 41 gives
            // U+FFFD with length 1, then "A".
            return {Replacement, used, false};
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    return {value, length, true};
}

std::u16string ToUtf16(std::string_view utf8)
{
    std::u16string out;
    // Enough for any input, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    while (!utf8.empty())
    {
        const Decoded d = DecodeOne(utf8);
        utf8.remove_prefix(d.Length);
        if (d.CodePoint >= 0x10000)
        {
            // The 20 bits left are split into two halves of ten: U+1F600 leaves 0xF600 and becomes
            // D83D DE00.
            const char32_t v = d.CodePoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
        else
        {
            out.push_back(static_cast<char16_t>(d.CodePoint));
        }
    }
    return out;
}

void Append(std::string& out, char32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    {
        codePoint = Replacement;
    }
    if (codePoint < 0x80)
    {
        out.push_back(static_cast<char>(codePoint));
    }
    else if (codePoint < 0x800)
    {
        // The lead byte takes the bits above the low six: U+00E9 becomes C3 A9.
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    else if (codePoint < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

bool IsValid(std::string_view text)
{
    while (!text.empty())
    {
        const Decoded d = DecodeOne(text);
        if (!d.Valid)
        {
            return false;
        }
        text.remove_prefix(d.Length);
    }
    return true;
}

}  // namespace Ostrand::Platform::Utf8
