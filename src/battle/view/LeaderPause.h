#pragma once

#include <cstddef>

namespace Ostrand::Battle
{

class Unit;

// The one way a view changes the battle: it holds the leader off the road while its picture plays
// (the block counter's block, the dragon's breath). A hold stops the leader's shooting, and with
// `aiPause` its AI too; holds of several views add up, and the leader moves again when the last is
// let go. Every hold is let go by its owner: at the end of its show, and at the latest when the
// view is de-initialised or destroyed. Without views nobody holds, and the battle never pauses.
class LeaderPause
{
public:
    static void Hold(const void* owner, Unit& leader, bool aiPause);
    // Lets go of the owner's hold, if any; the leader it held gets the pause the other holds give.
    static void Release(const void* owner);
    static bool Holds(const void* owner);
    // Holds alive now, for tests and checks at battle end.
    static std::size_t Count();
};

}  // namespace Ostrand::Battle
