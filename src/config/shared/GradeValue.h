#pragma once

#include "config/ConfigRecord.h"

namespace Cfg
{

// A value that grows by Delta every Grade levels.
struct GradeValue : ConfigRecord<GradeValue, "GradeValue">
{
    std::int64_t Base = 0;
    std::int64_t Delta = 0;
    std::int64_t Grade = 0;

    template <class V>
    void Visit(V& v)
    {
        v("Base", Base);
        v("Delta", Delta);
        v("Grade", Grade);
    }

    // Base + Delta * floor((level - 1) / Grade), the division in single precision: levels 1 to
    // Grade give Base and level 0 gives Base - Delta. A Grade of 0 or less gives Base.
    std::int64_t GetValue(int level) const;
};

}  // namespace Cfg

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::GradeValue)
