// Bad text must never crash the value parsers, and what they accept must survive a round trip.
#include "platform/BigInteger.h"
#include "platform/Format.h"
#include "platform/Json.h"
#include "platform/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Ostrand::Platform;
    // The comma expression installs the empty sink once, on the first call; the stored true only
    // gives the static a value.
    static const bool quiet = (Log::SetSink([](LogType, std::string_view) {}), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto value = BigInteger::TryParseTableText(text))
    {
        // Text accepted in the table form must also survive the plain parser. A failed parse is an
        // empty optional, which differs from the value and aborts too.
        if (BigInteger::TryParse(value->ToString()) != *value)
            std::abort();
    }
    if (auto value = BigInteger::TryParse(text))
    {
        if (BigInteger::TryParse(value->ToString()) != *value)
            std::abort();
    }

    if (auto dom = Json::Parse(text))
    {
        // The written text parses again and is then stable.
        const std::string written = Json::ToText(*dom);
        auto again = Json::Parse(written);
        if (!again || Json::ToText(*again) != written)
            std::abort();
        for (char c : written)
        {
            // Written JSON must be printable ASCII. Where char is signed, bytes from 0x80 up are
            // negative and fail the first test; otherwise they fail the second.
            if (c < 0x20 || c > 0x7E)
                std::abort();
        }
    }

    const BigInteger big = 123456789;
    std::string error;
    const FormatArg args[] = {1.5f, -2, big, "x"};
    Format::Composite(text, args, &error);
    Format::Number(0.125, text, &error);
    return 0;
}
