#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Cfg
{

// Base of every record: the row records of the tables and the shared records they contain.
class ConfigBean
{
public:
    virtual ~ConfigBean() = default;

    // "{ " then "Name:value," per stored field in declaration order, then "}"; for logs.
    virtual std::string ToString() const = 0;
    // The schema name hashed as h = h * 31 + c (32-bit wrap). Nothing in the game reads it.
    virtual std::int32_t GetTypeId() const = 0;

protected:
    ConfigBean() = default;
    ConfigBean(const ConfigBean&) = default;
    ConfigBean(ConfigBean&&) = default;
    ConfigBean& operator=(const ConfigBean&) = default;
    ConfigBean& operator=(ConfigBean&&) = default;
};

constexpr std::int32_t HashSchemaName(std::string_view name)
{
    std::uint32_t h = 0;
    for (char c : name)
        h = h * 31 + static_cast<unsigned char>(c);
    return static_cast<std::int32_t>(h);
}

}  // namespace Cfg
