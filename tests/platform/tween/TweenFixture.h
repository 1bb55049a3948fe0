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
        ++frame;
        engine.Update(scaled, unscaled);
    }
    void Steps(int n, double dt)
    {
        for (int i = 0; i < n; ++i)
        {
            Step(dt, dt);
        }
    }
    void Steps(int n) { Steps(n, StepLength); }
    TweenerHandle<float> FloatTo(float& value, float end, double duration)
    {
        return engine.To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end,
                                duration);
    }

    double StepLength = Frame;  // of a step when a test gives none
    Scene scene;
    TweenEngine engine;
    int frame = 0;
};

}  // namespace TweenTesting
