/*
 * Stores named values of three kinds in one map, where a name holds a single value at a time. The
 * setters replace whatever the name held, even of another kind, and the getters go through Get,
 * which answers only when the kind matches. Nothing is converted: after SetInt, GetFloat of that
 * name gives nullopt.
 */
#pragma once

#include "platform/Color.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Ostrand::Platform
{

// Per-renderer overrides of material properties by name ("_FillColor", "_FillPhase", "_Arc2").
class MaterialPropertyBlock
{
public:
    void SetColor(std::string_view name, Color value) { m_Values[std::string(name)] = value; }
    void SetFloat(std::string_view name, float value) { m_Values[std::string(name)] = value; }
    void SetInt(std::string_view name, int value) { m_Values[std::string(name)] = value; }

    // The value of that name and kind; nullopt when unset or set as another kind.
    std::optional<Color> GetColor(std::string_view name) const { return Get<Color>(name); }
    std::optional<float> GetFloat(std::string_view name) const { return Get<float>(name); }
    std::optional<int> GetInt(std::string_view name) const { return Get<int>(name); }
    bool HasProperty(std::string_view name) const { return m_Values.find(name) != m_Values.end(); }
    bool IsEmpty() const { return m_Values.empty(); }
    void Clear() { m_Values.clear(); }

    // Equal means the same names with the same kinds and values, so an int 1 differs from a float
    // 1.
    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    template <class T>
    std::optional<T> Get(std::string_view name) const
    {
        auto it = m_Values.find(name);
        if (it == m_Values.end())
        {
            return std::nullopt;
        }
        const T* value = std::get_if<T>(&it->second);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    // The transparent std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::variant<Color, float, int>, std::less<>> m_Values;
};

}  // namespace Ostrand::Platform
