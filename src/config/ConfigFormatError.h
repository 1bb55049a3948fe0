#pragma once

#include <stdexcept>
#include <string>

namespace Cfg
{

// Malformed design data: a short read, a bad one-row count, a bad big-integer text, a missing
// table file. A short read carries no message; the table layer adds the table's name.
class ConfigFormatError : public std::runtime_error
{
public:
    ConfigFormatError() : std::runtime_error("") {}
    explicit ConfigFormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Cfg
