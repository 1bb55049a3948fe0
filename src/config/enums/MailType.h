#pragma once

#include "config/EnumTraits.h"

namespace Cfg
{

// Kind of a configured mail.
#define CFG_MAIL_TYPE_MEMBERS(X) \
    X(Ad, 0)                     \
    X(Free, 1)                   \
    X(Notice, 2)
CFG_ENUM(MailType, CFG_MAIL_TYPE_MEMBERS)
#undef CFG_MAIL_TYPE_MEMBERS

}  // namespace Cfg
