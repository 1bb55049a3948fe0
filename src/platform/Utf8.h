#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Ostrand::Platform::Utf8
{

inline constexpr char32_t Replacement = U'\uFFFD';

struct Decoded
{
    char32_t CodePoint = Replacement;
    // Bytes consumed: the whole sequence, or for malformed input the maximal subpart that could
    // still have begun a valid sequence (at least one byte). 0 only for empty input.
    std::size_t Length = 0;
    bool Valid = false;
};

// Decodes the code point at the start of `text`. Overlong forms, surrogates, values above U+10FFFF,
// stray continuation bytes and truncated sequences are malformed and decode as U+FFFD, one per
// maximal subpart, so a decoder never fails and never skips a byte that could start a valid
// sequence.
Decoded DecodeOne(std::string_view text);

// The UTF-16 code units of a UTF-8 text; malformed input becomes U+FFFD as in DecodeOne.
std::u16string ToUtf16(std::string_view utf8);

// Appends the UTF-8 form of `codePoint`; a surrogate or a value above U+10FFFF appends U+FFFD.
void Append(std::string& out, char32_t codePoint);

// True when the whole text is well-formed UTF-8.
bool IsValid(std::string_view text);

}  // namespace Ostrand::Platform::Utf8
