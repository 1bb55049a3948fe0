/*
 * Derives a table's file name from its registry key, so "Global.TbProps" becomes "global_tbprops";
 * only ASCII capitals are lowered.
 */
#include "config/Table.h"

namespace Cfg
{

std::string TableFileName(std::string_view registryKey)
{
    std::string name(registryKey);
    for (char& c : name)
    {
        if (c == '.')
            c = '_';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

}  // namespace Cfg
