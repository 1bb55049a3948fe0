#pragma once

#include "config/ConfigFormatError.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Cfg
{

// Runs a read and names the table and row in the error it raises, keeping the error's kind:
// ConfigFormatError stays a format error, an argument error stays an argument error.
template <class F>
decltype(auto) NameErrors(const std::string& where, F&& read)
{
    try
    {
        return std::forward<F>(read)();
    }
    catch (const ConfigFormatError& e)
    {
        throw ConfigFormatError(*e.what() ? where + ": " + e.what() : where + ": short read");
    }
    catch (const std::invalid_argument& e)
    {
        throw std::invalid_argument(where + ": " + e.what());
    }
}

}  // namespace Cfg
