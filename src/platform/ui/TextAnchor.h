#pragma once

namespace Ostrand::Platform
{

// Where content sits in a rectangle: a label's text, a layout group's children.
enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace Ostrand::Platform
