/*
 * Fills a record from bytes by acting as the visitor of its Visit: each call hands over one field,
 * and Read picks the buffer call from the field's type at compile time. Records, optionals, lists
 * and maps recurse into Read on the same buffer, so its position is the only state carried along.
 * Names are ignored, which makes the order of Visit and the branches here the file format;
 * RecordWriter must mirror both.
 */
#pragma once

#include "config/ConfigBuffer.h"
#include "config/ExternalTypeUtil.h"
#include "config/FieldTraits.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Cfg
{

// Reads a record's stored fields from a table file, in the order its Visit lists them.
class RecordReader
{
public:
    explicit RecordReader(ConfigBuffer& buffer) : m_Buffer(buffer) {}

    template <class T>
    void operator()(std::string_view, T& field)
    {
        Read(field);
    }
    // A `_Ref` companion is not stored.
    template <class T, class Table, class Target>
    void operator()(std::string_view, T& field, RefField<Table, Target>)
    {
        Read(field);
    }

    template <class T>
    void Read(T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
            value = m_Buffer.ReadBool();
        else if constexpr (std::is_same_v<T, std::int32_t>)
            value = m_Buffer.ReadInt();
        else if constexpr (std::is_same_v<T, std::int64_t>)
            value = m_Buffer.ReadLong();
        else if constexpr (std::is_same_v<T, float>)
            value = m_Buffer.ReadFloat();
        else if constexpr (std::is_same_v<T, std::string>)
            value = m_Buffer.ReadString();
        else if constexpr (std::is_same_v<T, Vector2>)
            value = m_Buffer.ReadVector2();
        else if constexpr (std::is_same_v<T, Vector3>)
            value = m_Buffer.ReadVector3();
        else if constexpr (std::is_same_v<T, Ostrand::Platform::BigInteger>)
            value = ExternalTypeUtil::CovertBigInt(m_Buffer.ReadString());
        else if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(m_Buffer.ReadInt());  // any number is kept, member or not
        else if constexpr (IsRecord<T>)
            value.Visit(*this);
        else if constexpr (IsOptional<T>)
        {
            // A flag comes first. The value follows only when it is true, and false clears
            // whatever the optional held before.
            if (m_Buffer.ReadBool())
                Read(value.emplace());
            else
                value.reset();
        }
        else if constexpr (IsList<T>)
        {
            const int n = ContainerCount();
            value.clear();
            value.reserve(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i)
            {
                // A fresh item per round keeps one element's values from leaking into the next,
                // and a failed read adds no half-filled element.
                typename T::value_type item{};
                Read(item);
                value.push_back(std::move(item));
            }
        }
        else if constexpr (IsMap<T>)
        {
            const int n = ContainerCount();
            value.clear();
            // The cast comes before the product, so it is computed in std::size_t, not int; 10
            // entries reserve 15.
            value.reserve(static_cast<std::size_t>(n) * 3 / 2);
            for (int i = 0; i < n; ++i)
            {
                typename T::key_type key{};
                Read(key);
                typename T::mapped_type item{};
                Read(item);
                // For a repeated key emplace keeps the first entry and reports false; without the
                // test the second item would be dropped unnoticed.
                if (!value.emplace(std::move(key), std::move(item)).second)
                    throw std::invalid_argument("a key is repeated in a map field");
            }
        }
        else
            static_assert(sizeof(T) == 0, "not a table field type");
    }

private:
    // Every element takes at least one byte, so a corrupt count cannot reserve more than the
    // file could fill; a negative count cannot make a container at all.
    int ContainerCount()
    {
        const int count = m_Buffer.ReadSize();
        // With 12 bytes left, a stored count of 1000 becomes 12, while -1 stays -1 and throws
        // below.
        const int n = std::min(count, m_Buffer.Remaining());
        if (n < 0)
            throw std::invalid_argument("negative container count");
        return n;
    }

    ConfigBuffer& m_Buffer;
};

}  // namespace Cfg
