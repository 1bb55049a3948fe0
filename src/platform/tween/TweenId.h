#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace Ostrand::Platform
{

// The id or target of a tween: nothing, a text ("UIShop_3") or an object's address (a label,
// a cell binder). Object ids are compared by address only and never dereferenced, so an id
// may outlive its object.
class TweenId
{
public:
    TweenId() = default;
    TweenId(std::string text) : m_Value(std::move(text)) {}
    TweenId(std::string_view text) : m_Value(std::string(text)) {}
    TweenId(const char* text) : m_Value(std::string(text ? text : "")) {}
    TweenId(const void* object)
    {
        if (object)
        {
            m_Value = object;
        }
    }

    bool IsSet() const { return !std::holds_alternative<std::monostate>(m_Value); }
    bool IsText() const { return std::holds_alternative<std::string>(m_Value); }
    const void* Object() const
    {
        auto* object = std::get_if<const void*>(&m_Value);
        return object ? *object : nullptr;
    }
    bool operator==(const TweenId& other) const = default;

private:
    std::variant<std::monostate, std::string, const void*> m_Value;
};

}  // namespace Ostrand::Platform
