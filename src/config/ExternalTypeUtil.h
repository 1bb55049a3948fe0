#pragma once

#include "platform/BigInteger.h"

#include <string_view>

namespace Cfg
{

struct bint;

// Big integers travel in table files as decimal text (a nested `bint`).
class ExternalTypeUtil
{
public:
    // A text outside the table-text rule logs one error line holding only the text, then
    // raises ConfigFormatError.
    static Ostrand::Platform::BigInteger NewFromCfgBigInt(const bint& value);
    static Ostrand::Platform::BigInteger CovertBigInt(std::string_view text);
};

}  // namespace Cfg
