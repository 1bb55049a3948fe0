#pragma once

// Reads of design-data fields whose records are not defined in full yet: each gives the field once
// the record has it, and the neutral value until then.

#include <string>

namespace Ostrand::Game
{

template <class Row>
std::string ShopItemSku(const Row& row)
{
    if constexpr (requires { row.Sku; })
        return row.Sku;
    else
        return {};
}

}  // namespace Ostrand::Game
