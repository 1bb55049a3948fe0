#include "battle/view/LeaderPause.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/Unit.h"

namespace Ostrand::Battle
{

namespace
{

struct Entry
{
    const void* Owner;
    std::weak_ptr<Unit> Leader;
    bool AIPause;
};

std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

// Gives the unit the union of the holds on it.
void Apply(const std::shared_ptr<Unit>& unit)
{
    if (!unit || unit->Removed)
    {
        return;
    }
    bool held = false;
    bool aiHeld = false;
    for (const Entry& entry : Entries())
    {
        if (entry.Leader.lock() == unit)
        {
            held = true;
            aiHeld = aiHeld || entry.AIPause;
        }
    }
    unit->SwitchPause(held, aiHeld);
}

std::shared_ptr<Unit> Take(const void* owner)
{
    auto& entries = Entries();
    auto it =
        std::find_if(entries.begin(), entries.end(), [owner](const Entry& e) { return e.Owner == owner; });
    if (it == entries.end())
    {
        return nullptr;
    }
    std::shared_ptr<Unit> leader = it->Leader.lock();
    entries.erase(it);
    return leader;
}

}  // namespace

void LeaderPause::Hold(const void* owner, Unit& leader, bool aiPause)
{
    std::shared_ptr<Unit> previous = Take(owner);
    std::shared_ptr<Unit> unit = leader.weak_from_this().lock();
    if (!unit)
    {
        // A unit nobody shares cannot be followed to its end, so it is not held at all.
        Apply(previous);
        return;
    }
    // Holds on units that are gone are dropped on the way.
    auto& entries = Entries();
    std::erase_if(entries, [](const Entry& e) { return e.Leader.expired(); });
    entries.push_back({owner, unit, aiPause});
    if (previous && previous != unit)
    {
        Apply(previous);
    }
    Apply(unit);
}

void LeaderPause::Release(const void* owner)
{
    Apply(Take(owner));
}

bool LeaderPause::Holds(const void* owner)
{
    const auto& entries = Entries();
    return std::any_of(entries.begin(), entries.end(), [owner](const Entry& e) { return e.Owner == owner; });
}

std::size_t LeaderPause::Count()
{
    // A hold on a unit that is gone holds nothing.
    std::erase_if(Entries(), [](const Entry& e) { return e.Leader.expired(); });
    return Entries().size();
}

}  // namespace Ostrand::Battle
