#pragma once

#include "config/ConfigRecord.h"

#include <string>

namespace Cfg
{

// The decimal text of a big integer, the form in which every big-integer field is stored.
struct bint : ConfigRecord<bint, "bint">
{
    std::string Value;

    template <class V>
    void Visit(V& v)
    {
        v("Value", Value);
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::bint)
