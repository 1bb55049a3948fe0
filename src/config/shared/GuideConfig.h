#pragma once

#include "config/ConfigRecord.h"

#include <string>
#include <vector>

namespace Cfg
{

// One condition or trigger of a tutorial guide or step: its kind and parameters.
struct GuideConfig : ConfigRecord<GuideConfig, "GuideConfig">
{
    std::int32_t Type = 0;
    std::vector<std::string> Params;

    template <class V>
    void Visit(V& v)
    {
        v("Type", Type);
        v("Params", Params);
    }
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::GuideConfig)
