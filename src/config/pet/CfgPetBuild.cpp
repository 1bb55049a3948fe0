#include "config/pet/CfgPet.h"

#include "config/TableChecks.h"
#include "config/TableCompiler.h"
#include "config/global/CfgProps.h"

#include <set>

namespace Cfg::Pet
{

void TbPet::Check(TableChecks& checks)
{
    if (!checks.FullSet())
        return;
    const auto& rows = checks.Rows<TbPet>();
    std::set<std::int32_t> pets;
    for (const auto& row : rows)
        pets.insert(row.Id);
    for (const auto& prop : checks.Rows<Global::TbProps>())
        if (prop.Type == PropsType::Pet && !pets.contains(prop.Index))
            checks.Problem<TbPet>("no pet " + std::to_string(prop.Index) + " for props " +
                                  std::to_string(prop.Id));
}

}  // namespace Cfg::Pet

OSTRAND_CONFIG_TABLE_BUILD_CODE(Pet, TbPet)
