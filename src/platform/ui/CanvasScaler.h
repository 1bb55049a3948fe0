#pragma once

#include "platform/Component.h"
#include "platform/Vector.h"

namespace Ostrand::Platform
{

// The scale of a root canvas: a constant factor, or the screen against a reference resolution,
// matching width (0), height (1) or a blend in logarithmic space.
class CanvasScaler : public Behaviour
{
    OSTRAND_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode
    {
        ConstantPixelSize,
        ScaleWithScreenSize,
    };

    ScaleMode Mode = ScaleMode::ConstantPixelSize;
    float ConstantScaleFactor = 1;
    Vector2 ReferenceResolution{1080, 1920};
    float MatchWidthOrHeight = 0;

    float ScaleFactorFor(float screenWidth, float screenHeight) const;
    // The scale the canvas takes for this screen: a scaler that adapts its match to the screen's
    // shape does so first, in the scale-with-screen-size mode.
    float ScaleFactorForScreen(float screenWidth, float screenHeight);

    // The root canvas refits; settings changed in place while enabled call Canvas::MarkForFit.
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void BeforeScreenSizeScale(float /*screenWidth*/, float /*screenHeight*/) {}
};

}  // namespace Ostrand::Platform
