#pragma once

namespace Ostrand::Game
{

// What starting a queued guide gave.
enum class GuideStartState
{
    MissingCondition = 0,
    Success = 1,
    WaitingStartUI = 2,
};

}  // namespace Ostrand::Game
