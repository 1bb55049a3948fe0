#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "platform/BigInteger.h"

namespace Ostrand::Battle
{

class BattleMgr;
class Unit;

// A 64-bit digest of the battle's state: every unit (HP, shield, predicted HP, position, timers, stat
// additions), the bullets, the loop and stage clocks, the wave position, the logic draw source and
// whatever else the caller adds (the record's props). Floats go in by their bit patterns, so two
// builds agree only when they computed the very same bits.
class BattleStateHash
{
public:
    static std::uint64_t Of(const BattleMgr& battle, std::uint64_t extra = 0);

    void Add(std::uint64_t value);
    void Add(std::int32_t value) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    void Add(bool value) { Add(static_cast<std::uint64_t>(value ? 1 : 0)); }
    void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    void Add(const Platform::BigInteger& value);
    void Add(const std::string& value);
    void AddUnit(const Unit& unit);
    std::uint64_t Value() const { return m_Value; }

private:
    std::uint64_t m_Value = 14695981039346656037ull;
};

}  // namespace Ostrand::Battle
