#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// A 4x4 matrix acting on column vectors (M * v), stored column by column.
// Element (row, column) is at index row + column * 4.
struct Matrix4x4 {
    std::array<float, 16> m{};  // column-major elements; all zero by default

    [[nodiscard]] static Matrix4x4 Identity();
    [[nodiscard]] static Matrix4x4 Zero() { return {}; }
    // Translation * rotation * scale: scales first, then rotates, then moves.
    [[nodiscard]] static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Orthographic projection of the box onto the cube -1..1 (looking down -Z, as the graphics APIs do).
    [[nodiscard]] static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                                         float zFar);

    [[nodiscard]] float operator()(int row, int column) const { return m[row + column * 4]; }
    float& operator()(int row, int column) { return m[row + column * 4]; }
    [[nodiscard]] float operator[](int index) const { return m[index]; }
    float& operator[](int index) { return m[index]; }
    [[nodiscard]] Vector4 GetColumn(int column) const;

    // The full product with w = 1, divided by the resulting w (projections included).
    [[nodiscard]] Vector3 MultiplyPoint(Vector3 point) const;
    // The affine product with w = 1: faster, ignores the bottom row.
    [[nodiscard]] Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Direction: rotation and scale only, no translation.
    [[nodiscard]] Vector3 MultiplyVector(Vector3 vector) const;

    [[nodiscard]] float Determinant() const;
    // The inverse; the zero matrix when this matrix is singular.
    [[nodiscard]] Matrix4x4 Inverse() const;
};

[[nodiscard]] Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
[[nodiscard]] Vector4 operator*(const Matrix4x4& matrix, Vector4 v);
// Column by column with the approximate == of Vector4.
[[nodiscard]] bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
