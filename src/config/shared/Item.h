#pragma once

#include "config/ConfigRecord.h"
#include "config/global/CfgProps.h"

namespace Cfg
{

// An amount of one prop.
struct Item : ConfigRecord<Item, "Item">
{
    std::int32_t Id = 0;
    BigInteger Num;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("Num", Num);
    }

    // The props row of Id in the loaded tables; an id the props table lacks fails.
    const Global::CfgProps& CfgProps() const;
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Item)
