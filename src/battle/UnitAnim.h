#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Ostrand::Game
{

// The animation states of units and the skeleton animation each state plays. The values are bits:
// a battle unit's state combines a base state with the skill and hit overlays.
class UnitAnim
{
public:
    enum class AnimType : std::int32_t
    {
        None = 0,
        idle = 2,
        run = 4,
        die = 8,
        skill = 16,
        hit = 32,
        appear = 64,
        sleep = 128,
        trans = 256,
    };

    // A state with a flag added; whether a state holds a flag.
    static constexpr AnimType With(AnimType state, AnimType flag)
    {
        return static_cast<AnimType>(static_cast<std::int32_t>(state) | static_cast<std::int32_t>(flag));
    }
    static constexpr bool Has(AnimType state, AnimType flag)
    {
        return (static_cast<std::int32_t>(state) & static_cast<std::int32_t>(flag)) != 0;
    }
    // The base animation of a state: the highest of trans, sleep, die, run and idle present.
    static constexpr AnimType BaseOf(AnimType state)
    {
        for (AnimType base : {AnimType::trans, AnimType::sleep, AnimType::die, AnimType::run, AnimType::idle})
        {
            if (Has(state, base))
            {
                return base;
            }
        }
        return AnimType::None;
    }

    // The skeleton animation name of each member.
    static inline const std::map<AnimType, std::string> AnimTyp2String{
        {AnimType::None, "none"},   {AnimType::idle, "idle"},     {AnimType::run, "run"},
        {AnimType::die, "die"},     {AnimType::skill, "skill"},   {AnimType::hit, "hit"},
        {AnimType::appear, "appear"}, {AnimType::sleep, "sleep"}, {AnimType::trans, "trans"},
    };
};

}  // namespace Ostrand::Game

namespace Ostrand::Battle
{
using Game::UnitAnim;
}
