/*
 * Checks that data is XORed with a key drawn from the token: the low byte of each UTF-16 unit,
 * repeated over the length of the data. Masking twice with one token restores the data.
 */
#include "net/TokenMask.h"

#include <gtest/gtest.h>

#include <string>


namespace Ostrand::Game
{
namespace
{

// Works out the expected bytes apart from the tested code. The key must not be empty, as its size
// is the divisor.
std::string Xor(const std::string& data, const std::string& lowBytes)
{
    std::string out = data;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        out[i] = static_cast<char>(out[i] ^ lowBytes[i % lowBytes.size()]);
    }
    return out;
}

TEST(TokenMaskTest, BytesAreMaskedWithTheLowBytesOfTheTokensUtf16Units)
{
    struct Case
    {
        const char* what;
        std::string token;
        std::string lowBytes;  // low 8 bits of each UTF-16 unit of the token
    };
    // U+4E2D keeps 0x2D. U+1F600 becomes the units D83D and DE00, so its key is 0x3D 0x00; the
    // explicit length 2 keeps that zero byte in the string. The split literals stop the hex escape
    // from swallowing the letter b.
    const Case cases[] = {
        {"ASCII", "tok-123", "tok-123"},
        {"longer than the data", "a-much-longer-token-than-the-data", "a-much-longer-token-than-the-data"},
        {"two-byte characters", "\xC3\xA9x", "\xE9x"},
        {"three-byte character", "\xE4\xB8\xAD", "\x2D"},
        {"surrogate pair", "\xF0\x9F\x98\x80", std::string("\x3D\x00", 2)},
        {"malformed sequence as U+FFFD", "a\xFF" "b", "a\xFD" "b"},
    };
    const std::string record = R"({"UId":12,"NickName":"Ostrand"})";
    for (const Case& c : cases)
    {
        std::string bytes = record;
        ASSERT_TRUE(MaskWithToken(bytes, c.token)) << c.what;
        EXPECT_EQ(bytes, Xor(record, c.lowBytes)) << c.what;
        ASSERT_TRUE(MaskWithToken(bytes, c.token));
        EXPECT_EQ(bytes, record) << c.what;
    }
}

TEST(TokenMaskTest, AnEmptyTokenLeavesTheBytesAlone)
{
    std::string bytes = "abc";
    EXPECT_FALSE(MaskWithToken(bytes, ""));
    EXPECT_EQ(bytes, "abc");
    // Empty data with a token counts as success, unlike an empty token.
    std::string empty;
    EXPECT_TRUE(MaskWithToken(empty, "t"));
    EXPECT_EQ(empty, "");
}

}  // namespace
}  // namespace Ostrand::Game
