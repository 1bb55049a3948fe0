/*
 * Small value types for 2D and 3D floats and for integer cells. The float types build their
 * compound operators, Lerp and Distance from the basic ones, and a Vector2 turns into a Vector3 by
 * itself while the way back has to be asked for.
 */
#pragma once

#include <cmath>

namespace Ostrand::Platform
{

// 2D vector of the scene and UI layers (anchored positions, sizes, screen points).
struct Vector2
{
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vector2 operator/(float k) const { return {x / k, y / k}; }
    // Built on the binary operator, so both forms give the same result.
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Compares components exactly, without a tolerance: values that differ by rounding are
    // unequal, and a NaN component makes a vector unequal even to itself.
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Multiplies component by component and returns a vector, so it is not a dot product: (2, 3)
    // and (4, 5) give (8, 15).
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is not clamped, so values outside 0 to 1 run past the ends: from 2 to 6 with t 1.5 gives
    // 8.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

// Lets the factor stand on the left, which a member operator cannot offer.
constexpr Vector2 operator*(float k, Vector2 v) { return v * k; }

struct Vector3
{
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit as in the engine

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }

    // Explicit because it drops z; XY() does the same by name.
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector2 XY() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vector3 operator/(float k) const { return {x / k, y / k, z / k}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
};

constexpr Vector3 operator*(float k, Vector3 v) { return v * k; }

// Integer cell coordinates (grids, tile maps).
struct Vector2Int
{
    // No constructors are declared, so these stay aggregates: cells are written as {x, y}, and
    // omitted components are 0.
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

struct Vector3Int
{
    int x = 0;
    int y = 0;
    int z = 0;
    constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace Ostrand::Platform
