#pragma once

#include "config/ConfigRecord.h"
#include "config/MapTable.h"
#include "config/enums/MailType.h"
#include "config/enums/SystemUnLockType.h"
#include "config/shared/Drops.h"

#include <optional>
#include <vector>

namespace Cfg
{
class TableChecks;
}

namespace Cfg::Output
{

// One system mail, sent by the mail rule at each daily reset and when the mail feature unlocks.
struct CfgMail : ConfigRecord<CfgMail, "Output.CfgMail">
{
    std::int32_t Id = 0;
    Cfg::MailType MailType{};
    std::optional<SystemUnLockType> Condition;  // sent only while this feature is unlocked
    std::int32_t SendType = 0;  // 0 every run; 1 to 7 only on that weekday of the day clock (1 Monday)
    std::int32_t SaveTime = 0;  // seconds until it expires; 0 for 315360000
    std::int32_t Title = 0;     // text id
    std::int32_t Content = 0;   // text id
    std::vector<Drops> Rewards;

    template <class V>
    void Visit(V& v)
    {
        v("Id", Id);
        v("MailType", MailType);
        v("Condition", Condition);
        v("SendType", SendType);
        v("SaveTime", SaveTime);
        v("Title", Title);
        v("Content", Content);
        v("Rewards", Rewards);
    }
};

struct TbMail final : MapTable<TbMail, CfgMail, &CfgMail::Id, "Output.TbMail">
{
    using MapTable::MapTable;
    static void Check(TableChecks& checks);
};

}  // namespace Cfg::Output

OSTRAND_CONFIG_EXTERN_RECORD(Cfg::Output::CfgMail)
OSTRAND_CONFIG_EXTERN_TABLE(MapTable, Cfg::Output::TbMail)
