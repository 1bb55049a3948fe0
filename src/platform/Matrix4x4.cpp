/*
 * Builds, multiplies, applies and inverts 3x4 affine matrices that act on column vectors, with an
 * unstored bottom row taken as 0 0 0 1. Rotation, matrix product and the 3x3 inverse are worked
 * out in double and rounded to float when stored, while points and vectors are transformed in
 * float. MultiplyPoint is MultiplyVector plus the translation column, and Inverse also ends
 * through MultiplyVector.
 */
#include "platform/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace Ostrand::Platform
{

namespace
{

struct Mat3
{
    double a[3][3];
};

Mat3 Mul(const Mat3& x, const Mat3& y)
{
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.a[i][j] = x.a[i][0] * y.a[0][j] + x.a[i][1] * y.a[1][j] + x.a[i][2] * y.a[2][j];
    return r;
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Vector3 euler, Vector3 scale)
{
    if (euler.x == 0 && euler.y == 0 && euler.z == 0)
    {
        // Most UI nodes are not rotated.
        Matrix4x4 out;
        out.m[0][0] = scale.x;
        out.m[1][1] = scale.y;
        out.m[2][2] = scale.z;
        out.m[0][3] = position.x;
        out.m[1][3] = position.y;
        out.m[2][3] = position.z;
        return out;
    }
    const double k = std::numbers::pi / 180.0;
    const double cx = std::cos(euler.x * k), sx = std::sin(euler.x * k);
    const double cy = std::cos(euler.y * k), sy = std::sin(euler.y * k);
    const double cz = std::cos(euler.z * k), sz = std::sin(euler.z * k);
    const Mat3 rx{{{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}}};
    const Mat3 ry{{{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}}};
    const Mat3 rz{{{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}}};
    const Mat3 r = Mul(ry, Mul(rx, rz));
    const double s[3] = {scale.x, scale.y, scale.z};
    Matrix4x4 out;
    // Scaling column j by s[j] equals multiplying by the scale matrix on the right, so scale acts
    // before rotation. With euler.z = 90 and scale.x = 2, the point (1, 0, 0) becomes (0, 2, 0)
    // before the translation.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out.m[i][j] = static_cast<float>(r.a[i][j] * s[j]);
    out.m[0][3] = position.x;
    out.m[1][3] = position.y;
    out.m[2][3] = position.z;
    return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const
{
    Matrix4x4 r;
    for (int i = 0; i < 3; ++i)
    {
        for (int j = 0; j < 4; ++j)
        {
            double v = double(m[i][0]) * o.m[0][j] + double(m[i][1]) * o.m[1][j] + double(m[i][2]) * o.m[2][j];
            // The bottom row of o is 0 0 0 1, so this translation counts for column 3 alone. With
            // x scale 2 and x offset 5 here and x offset 3 in o, the result is 2 * 3 + 5 = 11.
            if (j == 3)
                v += m[i][3];
            r.m[i][j] = static_cast<float>(v);
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    Vector3 v = MultiplyVector(p);
    return {v.x + m[0][3], v.y + m[1][3], v.z + m[2][3]};
}

// Ignores the translation column, which lets Inverse call it before that column is filled.
Vector3 Matrix4x4::MultiplyVector(Vector3 p) const
{
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
}

Matrix4x4 Matrix4x4::Inverse() const
{
    const double a = m[0][0], b = m[0][1], c = m[0][2];
    const double d = m[1][0], e = m[1][1], f = m[1][2];
    const double g = m[2][0], h = m[2][1], i = m[2][2];
    // Cofactors of the first row: they give the determinant and, divided by it, become the first
    // column of the inverse.
    const double A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const double det = a * A + b * B + c * C;
    Matrix4x4 r;
    if (std::abs(det) < 1e-12)
    {
        // A zero scale collapses an axis; invert each remaining axis on its own so a point still
        // maps back to something finite.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                r.m[row][col] = 0;
        // An axis without a usable diagonal keeps its 0: scale (2, 0, 4) without rotation gives
        // 0.5, 0, 0.25.
        for (int axis = 0; axis < 3; ++axis)
        {
            const double diag = m[axis][axis];
            if (std::abs(diag) > 1e-12)
                r.m[axis][axis] = static_cast<float>(1.0 / diag);
        }
    }
    else
    {
        const double inv[3][3] = {{A / det, -(b * i - c * h) / det, (b * f - c * e) / det},
                                  {B / det, (a * i - c * g) / det, -(a * f - c * d) / det},
                                  {C / det, -(a * h - b * g) / det, (a * e - b * d) / det}};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                r.m[row][col] = static_cast<float>(inv[row][col]);
    }
    // The new offset is the old one passed through the inverted 3x3 and negated. Scale 2 with
    // offset 6 gives 0.5 and -3, so 1 maps to 8 and back to 4 - 3 = 1.
    const Vector3 t = r.MultiplyVector({m[0][3], m[1][3], m[2][3]});
    r.m[0][3] = -t.x;
    r.m[1][3] = -t.y;
    r.m[2][3] = -t.z;
    return r;
}

}  // namespace Ostrand::Platform
