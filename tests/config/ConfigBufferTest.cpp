/*
 * Feeds literal bytes to ConfigBuffer and checks the values it reads, the position it ends at and
 * the ConfigFormatError it throws on bad input. For values with one expected encoding,
 * ConfigWriter must also produce those very bytes. That pins the format itself: a change made to
 * reader and writer alike would survive a plain round trip but fail here. Values carry no type
 * tag, so reads have to follow the order of the writes.
 */
#include "config/ConfigBuffer.h"
#include "config/ConfigFormatError.h"
#include "config/ConfigWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

using namespace Cfg;

namespace
{

// Takes int so that 0xFF and 'a' can stand in one list, since std::byte has no implicit conversion
// from either.
std::vector<std::byte> Bytes(std::initializer_list<int> values)
{
    std::vector<std::byte> out;
    for (int v : values)
        out.push_back(static_cast<std::byte>(v));
    return out;
}

// The value is 64 bits wide so that the 32-bit and the 64-bit test can share this type.
struct IntCase
{
    std::vector<std::byte> bytes;
    std::int64_t value;
    bool shortest;  // the writer produces exactly these bytes
};

}  // namespace

// The leading one bits of the first byte give the length, and the number follows high byte first.
// 0x81 0x2C starts with binary 10, so two bytes hold 14 bits: 1 * 256 + 44 = 300. The rows sit on
// both sides of each length change, such as 16383 in two bytes and 16384 in three. From 0xF0 on,
// four full bytes follow, which is why -1 takes five.
TEST(ConfigBuffer, CompactInt32GoldenBytesBothWays)
{
    const IntCase cases[] = {
        {Bytes({0x00}), 0, true},
        {Bytes({0x7F}), 127, true},
        {Bytes({0x80, 0x80}), 128, true},
        {Bytes({0x81, 0x2C}), 300, true},
        {Bytes({0xBF, 0xFF}), 16383, true},
        {Bytes({0xC0, 0x40, 0x00}), 16384, true},
        {Bytes({0xDF, 0xFF, 0xFF}), 2097151, true},
        {Bytes({0xE0, 0x20, 0x00, 0x00}), 2097152, true},
        {Bytes({0xEF, 0xFF, 0xFF, 0xFF}), 268435455, true},
        {Bytes({0xF0, 0x10, 0x00, 0x00, 0x00}), 268435456, true},
        {Bytes({0xF0, 0xFF, 0xFF, 0xFF, 0xFF}), -1, true},
        {Bytes({0xF0, 0xFF, 0xFF, 0xFF, 0xFE}), -2, true},
        {Bytes({0xF7, 0x00, 0x00, 0x00, 0x01}), 1, false},  // low bits of the first byte ignored
        {Bytes({0x80, 0x05}), 5, false},                    // longer forms are read too
    };
    for (const auto& c : cases)
    {
        ConfigBuffer buffer(c.bytes);
        EXPECT_EQ(buffer.ReadInt(), c.value) << "value " << c.value;
        // A reader that got the number right but the length wrong would misplace whatever value
        // comes next.
        EXPECT_EQ(buffer.Remaining(), 0) << "value " << c.value;
        if (c.shortest)
        {
            ConfigWriter writer;
            writer.WriteInt(static_cast<std::int32_t>(c.value));
            EXPECT_EQ(writer.Bytes(), c.bytes) << "value " << c.value;
        }
    }
}

// Here the low bits of a first byte from 0xF0 to 0xF7 do count, unlike in the 32-bit form: 0xF7
// and four 0xFF bytes give 2^35 - 1. Longer forms continue the pattern, so 0xF8 0x08 and four zero
// bytes are 8 * 2^32 = 2^35. After 0xFF come eight full bytes, enough for -1 and INT64_MIN.
TEST(ConfigBuffer, CompactInt64GoldenBytesBothWays)
{
    const IntCase cases[] = {
        {Bytes({0x7F}), 127, true},
        {Bytes({0xEF, 0xFF, 0xFF, 0xFF}), 268435455, true},
        {Bytes({0xF0, 0x10, 0x00, 0x00, 0x00}), 268435456, true},
        {Bytes({0xF7, 0xFF, 0xFF, 0xFF, 0xFF}), 34359738367, true},
        {Bytes({0xF8, 0x08, 0x00, 0x00, 0x00, 0x00}), 34359738368, true},
        {Bytes({0xF8, 0xE8, 0xD4, 0xA5, 0x10, 0x00}), 1000000000000, true},
        {Bytes({0xFC, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00}), std::int64_t(1) << 42, true},
        {Bytes({0xFD, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}), std::int64_t(1) << 48, true},
        {Bytes({0xFE, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}), std::int64_t(1) << 49, true},
        {Bytes({0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}), std::int64_t(1) << 56, true},
        {Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), -1, true},
        {Bytes({0xFF, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}), INT64_MIN, true},
    };
    for (const auto& c : cases)
    {
        ConfigBuffer buffer(c.bytes);
        EXPECT_EQ(buffer.ReadLong(), c.value) << "value " << c.value;
        EXPECT_EQ(buffer.Remaining(), 0) << "value " << c.value;
        ConfigWriter writer;
        writer.WriteLong(c.value);
        EXPECT_EQ(writer.Bytes(), c.bytes) << "value " << c.value;
    }
}

// A failed read must leave nothing half consumed: a vector with 7 of its 8 bytes may not use up
// its first float.
TEST(ConfigBuffer, ShortReadsFailWithoutMovingThePosition)
{
    struct Case
    {
        const char* what;
        std::vector<std::byte> bytes;
        // Lambdas without captures convert to this plain function pointer, which lets one table
        // drive different read methods.
        void (*read)(ConfigBuffer&);
    } cases[] = {
        {"empty int", {}, [](ConfigBuffer& b) { b.ReadInt(); }},
        {"4-byte int with 3 bytes", Bytes({0xE0, 0x20, 0x00}), [](ConfigBuffer& b) { b.ReadInt(); }},
        {"5-byte int with 4 bytes", Bytes({0xF0, 0, 0, 0}), [](ConfigBuffer& b) { b.ReadInt(); }},
        {"9-byte long with 8 bytes", Bytes({0xFF, 0, 0, 0, 0, 0, 0, 0}),
         [](ConfigBuffer& b) { b.ReadLong(); }},
        {"float with 3 bytes", Bytes({0, 0, 0}), [](ConfigBuffer& b) { b.ReadFloat(); }},
        {"bool", {}, [](ConfigBuffer& b) { b.ReadBool(); }},
        {"vector2 with 7 bytes", Bytes({0, 0, 0, 0, 0, 0, 0}), [](ConfigBuffer& b) { b.ReadVector2(); }},
        {"vector3 with 11 bytes", Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         [](ConfigBuffer& b) { b.ReadVector3(); }},
    };
    for (auto& c : cases)
    {
        ConfigBuffer buffer(c.bytes);
        EXPECT_THROW(c.read(buffer), ConfigFormatError) << c.what;
        EXPECT_EQ(buffer.Position(), 0) << c.what;
    }

    // A string whose body is short has consumed its count.
    auto bytes = Bytes({0x03, 'a', 'b'});
    ConfigBuffer buffer(bytes);
    // Written out instead of EXPECT_THROW because the exception itself is examined; ADD_FAILURE is
    // reached only if nothing was thrown.
    try
    {
        buffer.ReadString();
        ADD_FAILURE() << "short string body read";
    }
    catch (const ConfigFormatError& e)
    {
        EXPECT_STREQ(e.what(), "");
    }
    EXPECT_EQ(buffer.Position(), 1);
}

// Floats are compared exactly because their bits are stored unchanged, so even -0.1f, which has no
// exact binary form, must come back equal.
TEST(ConfigBuffer, PrimitiveValuesRoundTrip)
{
    ConfigWriter writer;
    writer.WriteFloat(1.5f);
    writer.WriteFloat(-0.1f);
    writer.WriteBool(true);
    writer.WriteBool(false);
    writer.WriteString("");
    writer.WriteString("Assets/Res/Gold.png");
    writer.WriteString("金币");
    writer.WriteVector2({1.25f, -2});
    writer.WriteVector3({0.5f, 3, 1e30f});

    ConfigBuffer buffer(writer.Bytes());
    EXPECT_EQ(buffer.ReadFloat(), 1.5f);
    EXPECT_EQ(buffer.ReadFloat(), -0.1f);
    EXPECT_TRUE(buffer.ReadBool());
    EXPECT_FALSE(buffer.ReadBool());
    EXPECT_EQ(buffer.ReadString(), "");
    EXPECT_EQ(buffer.ReadString(), "Assets/Res/Gold.png");
    EXPECT_EQ(buffer.ReadString(), "金币");
    EXPECT_EQ(buffer.ReadVector2(), Vector2(1.25f, -2));
    EXPECT_EQ(buffer.ReadVector3(), Vector3(0.5f, 3, 1e30f));
    EXPECT_EQ(buffer.Remaining(), 0);

    // Little-endian IEEE single: 1.0f is 00 00 80 3F.
    ConfigWriter one;
    one.WriteFloat(1.0f);
    EXPECT_EQ(one.Bytes(), Bytes({0x00, 0x00, 0x80, 0x3F}));
}

TEST(ConfigBuffer, BoolAndStringCountEdgeCases)
{
    // Bytes other than 0 and 1 are accepted as true, as 0x02 and 0xFF show.
    auto bools = Bytes({0x02, 0x00, 0xFF});
    ConfigBuffer b(bools);
    EXPECT_TRUE(b.ReadBool());
    EXPECT_FALSE(b.ReadBool());
    EXPECT_TRUE(b.ReadBool());

    // Count 0 and count -1 are both the empty string and consume only the count.
    auto strings = Bytes({0x00, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0x7A});
    ConfigBuffer s(strings);
    EXPECT_EQ(s.ReadString(), "");
    EXPECT_EQ(s.Position(), 1);
    EXPECT_EQ(s.ReadString(), "");
    // One byte for the first count and five for the second make 6; the trailing 0x7A stays unread.
    EXPECT_EQ(s.Position(), 6);
}

TEST(ConfigBuffer, MalformedUtf8BecomesReplacementCharacters)
{
    struct Case
    {
        std::vector<std::byte> body;
        std::string text;
    } cases[] = {
        {Bytes({'o', 'k'}), "ok"},
        {Bytes({0xE4, 0xBD, 0xA0}), "你"},
        {Bytes({0xFF}), "\uFFFD"},
        {Bytes({'a', 0xC3}), "a\uFFFD"},                                // truncated sequence
        {Bytes({0xE4, 0xBD, 'x'}), "\uFFFDx"},                          // one U+FFFD for the maximal subpart
        {Bytes({0xC0, 0xAF}), "\uFFFD\uFFFD"},                          // overlong
        {Bytes({0xED, 0xA0, 0x80}), "\uFFFD\uFFFD\uFFFD"},              // surrogate
        {Bytes({0xF4, 0x90, 0x80, 0x80}), "\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {Bytes({0xF0, 0x9F, 0x98, 0x80}), "\U0001F600"},
    };
    for (const auto& c : cases)
    {
        ConfigWriter writer;
        // The string is assembled from a count and a raw body so that broken sequences reach the
        // reader exactly as listed. The count is in bytes, not characters: the second case is one
        // character with a count of 3.
        writer.WriteSize(static_cast<int>(c.body.size()));
        writer.WriteBytes(c.body.data(), c.body.size());
        ConfigBuffer buffer(writer.Bytes());
        EXPECT_EQ(buffer.ReadString(), c.text);
    }
}

// Position 3 of 3 bytes is the end and still valid; 4 and -1 are refused and leave the position
// where it was.
TEST(ConfigBuffer, PositionOutsideTheFileIsAFormatError)
{
    auto bytes = Bytes({1, 2, 3});
    ConfigBuffer buffer(bytes);
    buffer.SetPosition(3);
    EXPECT_EQ(buffer.Remaining(), 0);
    EXPECT_THROW(buffer.SetPosition(4), ConfigFormatError);
    EXPECT_THROW(buffer.SetPosition(-1), ConfigFormatError);
    EXPECT_EQ(buffer.Position(), 3);
}
