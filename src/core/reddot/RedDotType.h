#pragma once

namespace Ostrand::Game
{

// What a badge tells the player; the unlock routes of an item follow the same numbers.
enum class RedDotType
{
    RedDot = 0,   // something to do
    Ad = 1,       // can be unlocked by watching an ad
    Pay = 2,      // can be unlocked by a purchase
    Package = 3,  // available in a shop package
};

}  // namespace Ostrand::Game
