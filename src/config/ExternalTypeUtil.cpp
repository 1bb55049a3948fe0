/*
 * Turns the decimal text of a nested bint into a BigInteger; both entry points end in the same
 * parse, so they accept and reject the same texts.
 */
#include "config/ExternalTypeUtil.h"

#include "config/ConfigFormatError.h"
#include "config/shared/bint.h"
#include "platform/Log.h"

namespace Cfg
{

using Ostrand::Platform::BigInteger;

BigInteger ExternalTypeUtil::NewFromCfgBigInt(const bint& value)
{
    return CovertBigInt(value.Value);
}

BigInteger ExternalTypeUtil::CovertBigInt(std::string_view text)
{
    if (auto parsed = BigInteger::TryParseTableText(text))
        return std::move(*parsed);
    Ostrand::Platform::Log::Error(text);
    throw ConfigFormatError("malformed big integer \"" + std::string(text) + "\"");
}

}  // namespace Cfg
