#pragma once

#include "platform/Vector.h"

namespace Ostrand::Platform
{

// Affine transform (rotation/scale in the upper 3x3, translation in the last column).
struct Matrix4x4
{
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static Matrix4x4 Identity() { return {}; }
    // Translation * rotation * scale; the Euler angles (degrees) apply about z, then x, then y.
    static Matrix4x4 TRS(Vector3 position, Vector3 eulerDegrees, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // The inverse. A singular matrix (an axis scaled to zero) inverts only its non-zero diagonal
    // axes, so callers get finite values instead of a division by zero.
    Matrix4x4 Inverse() const;
};

}  // namespace Ostrand::Platform
