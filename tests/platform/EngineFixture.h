#pragma once

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Engine.h"

namespace Ostrand::Platform::Testing
{

// An engine on a fake clock. Step moves the clock and ticks once, as a paced run would.
class EngineTest : public ::testing::Test
{
protected:
    FakeClock m_Clock;
    Engine m_Engine{m_Clock};

    void Step(double seconds = 0.25)
    {
        m_Clock.Advance(seconds);
        m_Engine.Tick(seconds);
    }
    void Steps(int count, double seconds = 0.25)
    {
        for (int i = 0; i < count; ++i)
        {
            Step(seconds);
        }
    }
};

}  // namespace Ostrand::Platform::Testing
