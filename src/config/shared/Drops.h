#pragma once

#include "config/ConfigRecord.h"
#include "config/global/CfgProps.h"

namespace Cfg
{

// A reward entry: a props id, its amount, and its weight when one entry of a list is drawn.
struct Drops : ConfigRecord<Drops, "Drops">
{
    std::int32_t DropsId = 0;
    BigInteger Num;
    std::int32_t Possibility = 0;

    template <class V>
    void Visit(V& v)
    {
        v("DropsId", DropsId);
        v("Num", Num);
        v("Possibility", Possibility);
    }

    // The props row of DropsId in the loaded tables; an id the props table lacks fails.
    const Global::CfgProps& CfgProps() const;
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Drops)
