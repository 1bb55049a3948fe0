#pragma once

#include "config/ConfigRecord.h"

namespace Cfg
{

// A summon button of the shop: Count draws for Consume gems.
struct ConsumeValue : ConfigRecord<ConsumeValue, "ConsumeValue">
{
    std::int32_t Count = 0;
    std::int32_t Consume = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Count", Count);
        v("Consume", Consume);
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::ConsumeValue)
