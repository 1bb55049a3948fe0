#pragma once

#include "platform/Scene.h"
#include "platform/tween/TweenEngine.h"

#include <gtest/gtest.h>

namespace TweenTesting
{

using namespace Ostrand::Platform;

// A scene and a tween engine of the test's own (current while it runs), stepped frame by frame.
class TweenFixture : public ::testing::Test
{
protected:
    static constexpr double Frame = 1.0 / 60;

    // One frame: scaled and unscaled time as the engine clock would give them.
    void Step(double scaled, double unscaled)
    {
        ++m_Frame;
        m_Engine.Update(scaled, unscaled);
    }
    void Steps(int n, double dt)
    {
        for (int i = 0; i < n; ++i)
        {
            Step(dt, dt);
        }
    }
    void Steps(int n) { Steps(n, m_StepLength); }
    TweenerHandle<float> FloatTo(float& value, float end, double duration)
    {
        return m_Engine.To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end,
                                  duration);
    }

    double m_StepLength = Frame;  // of a step when a test gives none
    Scene m_Scene;
    TweenEngine m_Engine;
    int m_Frame = 0;
};

}  // namespace TweenTesting
