#pragma once

#include <iterator>
#include <utility>
#include <vector>

namespace Ostrand::Platform
{

// A copy of a list taken at the start of a per-frame pass, so the pass may change the list while it
// walks the copy. The copy's storage is kept in `spare` between frames, so a steady frame allocates
// nothing; a pass nested inside another takes fresh storage.
template <class T>
class ReusedSnapshot
{
public:
    explicit ReusedSnapshot(std::vector<T>& spare) : m_Spare(spare), m_Items(std::exchange(spare, {})) {}
    template <class Range>
    ReusedSnapshot(std::vector<T>& spare, const Range& items) : ReusedSnapshot(spare)
    {
        m_Items.assign(std::begin(items), std::end(items));
    }
    ReusedSnapshot(const ReusedSnapshot&) = delete;
    ReusedSnapshot& operator=(const ReusedSnapshot&) = delete;
    ~ReusedSnapshot()
    {
        m_Items.clear();
        if (m_Items.capacity() > m_Spare.capacity())
        {
            m_Spare = std::move(m_Items);
        }
    }

    void push_back(T item) { m_Items.push_back(std::move(item)); }
    auto begin() { return m_Items.begin(); }
    auto end() { return m_Items.end(); }

private:
    std::vector<T>& m_Spare;
    std::vector<T> m_Items;
};

}  // namespace Ostrand::Platform
