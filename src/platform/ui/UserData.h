#pragma once

#include <any>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace Ostrand::Platform
{

// The values given to a window's open call, by position; elements of any type. Reads are typed
// with a fallback: a missing element or one of another type reads as the fallback.
class UserData
{
public:
    UserData() = default;
    UserData(std::initializer_list<std::any> values) : m_Values(values) {}
    explicit UserData(std::vector<std::any> values) : m_Values(std::move(values)) {}

    size_t Size() const { return m_Values.size(); }
    bool Empty() const { return m_Values.empty(); }
    const std::any& operator[](size_t index) const { return m_Values.at(index); }
    // The user data in the singular: the first element, or an empty value.
    std::any First() const { return m_Values.empty() ? std::any{} : m_Values.front(); }

    template <class T>
    const T* GetIf(size_t index) const
    {
        return index < m_Values.size() ? std::any_cast<T>(&m_Values[index]) : nullptr;
    }
    template <class T>
    T Get(size_t index, T fallback = T{}) const
    {
        const T* value = GetIf<T>(index);
        return value ? *value : fallback;
    }

private:
    std::vector<std::any> m_Values;
};

}  // namespace Ostrand::Platform
