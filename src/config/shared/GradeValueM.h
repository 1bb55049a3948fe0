#pragma once

#include "config/ConfigRecord.h"

namespace Cfg
{

// A value multiplied by DeltaM per level. GradeM is stored but not read.
struct GradeValueM : ConfigRecord<GradeValueM, "GradeValueM">
{
    std::int64_t BaseM = 0;
    float DeltaM = 0;
    std::int64_t GradeM = 0;

    template <class V>
    void Visit(V& v)
    {
        v("BaseM", BaseM);
        v("DeltaM", DeltaM);
        v("GradeM", GradeM);
    }

    // 0 for level 0; otherwise BaseM, multiplied level - 1 times by DeltaM in single precision and
    // rounded to the nearest integer (halves to even) after every step.
    std::int64_t GetValue(int level) const;
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::GradeValueM)
