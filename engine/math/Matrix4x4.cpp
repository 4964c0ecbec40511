/*
 * Builds transform and orthographic matrices, applies them to points and directions, and computes
 * products, determinants and inverses. TRS starts from the matrix that RotationMatrix makes of a
 * quaternion. The three Multiply methods differ in how they treat translation and w, so the choice
 * between them decides whether a value is handled as a point or as a direction. Determinant and
 * Inverse both draw on Expand, which works on the raw column-major array.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {
namespace {

// Expects a unit quaternion; another length would put scale and skew into the matrix. A quarter
// turn about Z, q = (0, 0, 0.7071, 0.7071), gives zz = 1 and wz = 1, so column 0 becomes (0, 1, 0)
// and X turns to Y.
Matrix4x4 RotationMatrix(Quaternion q) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 result;
    result(0, 0) = 1.0f - (yy + zz);
    result(1, 0) = xy + wz;
    result(2, 0) = xz - wy;
    result(0, 1) = xy - wz;
    result(1, 1) = 1.0f - (xx + zz);
    result(2, 1) = yz + wx;
    result(0, 2) = xz + wy;
    result(1, 2) = yz - wx;
    result(2, 2) = 1.0f - (xx + yy);
    // The other elements of the last row and column stay 0 from the default array, so the result
    // is a valid affine matrix.
    result(3, 3) = 1.0f;
    return result;
}

}  // namespace

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 result;
    for (int i = 0; i < 4; ++i) result(i, i) = 1.0f;
    return result;
}

// Scaling the columns of the rotation equals multiplying by the scale matrix on the right, so
// scale acts along the object's own axes. The position is written afterwards and is therefore
// never scaled: position x = 5, no rotation and scale 2 take the point x = 1 to 7.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 result = RotationMatrix(rotation);
    for (int row = 0; row < 3; ++row) {
        result(row, 0) *= scale.x;
        result(row, 1) *= scale.y;
        result(row, 2) *= scale.z;
    }
    result(0, 3) = position.x;
    result(1, 3) = position.y;
    result(2, 3) = position.z;
    return result;
}

// Opposite bounds must differ, as their differences are divisors. With left = 0 and right = 800
// the x factor is 0.0025 and the offset -1, so x = 400 lands on 0.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 result = Identity();
    result(0, 0) = 2.0f / (right - left);
    result(1, 1) = 2.0f / (top - bottom);
    // The minus sign turns the view along -Z into growing depth: z = -zNear maps to -1 and z =
    // -zFar to 1.
    result(2, 2) = -2.0f / (zFar - zNear);
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return result;
}

Vector4 Matrix4x4::GetColumn(int column) const {
    return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 result = *this * Vector4(p, 1.0f);
    // For a TRS or Ortho matrix w is 1 and this changes nothing. A w of 0 gives infinite or NaN
    // components.
    const float inverseW = 1.0f / result.w;
    return {result.x * inverseW, result.y * inverseW, result.z * inverseW};
}

// Agrees with MultiplyPoint only while the bottom row is 0, 0, 0, 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Equivalent to w = 0, which cancels column 3. The result keeps the scale, so a unit vector may
// not stay unit.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

namespace {

// The cofactor expansion shared by Determinant and Inverse (inverse = adjugate / determinant),
// with the 2x2 minors of the top and bottom row pairs computed once.
struct Cofactors {
    // Same column-major order as Matrix4x4::m, so Inverse can scale it index by index.
    std::array<float, 16> adjugate{};
    float determinant = 0.0f;
};

Cofactors Expand(const std::array<float, 16>& m) {
    // m is column-major; a[row][col] reads more naturally below.
    auto a = [&m](int row, int col) { return m[row + col * 4]; };
    // s0 to s5 are the minors of rows 0 and 1 for the column pairs 01, 02, 03, 12, 13, 23; c0 to
    // c5 are those of rows 2 and 3 in the same order.
    const float s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    const float s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    const float s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    const float s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    const float s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    const float s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    const float c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    const float c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    const float c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    const float c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    const float c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    const float c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);

    Cofactors result;
    // Each s is paired with the c of the two remaining columns, hence the indices add up to 5. For
    // the identity only s0 * c5 = 1 is left.
    result.determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // The adjugate is the transposed cofactor matrix: its columns 0 and 1 use the c minors,
    // columns 2 and 3 the s minors.
    auto set = [&result](int row, int col, float value) { result.adjugate[row + col * 4] = value; };
    set(0, 0, a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3);
    set(0, 1, -a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3);
    set(0, 2, a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3);
    set(0, 3, -a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3);
    set(1, 0, -a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1);
    set(1, 1, a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1);
    set(1, 2, -a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1);
    set(1, 3, a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1);
    set(2, 0, a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0);
    set(2, 1, -a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0);
    set(2, 2, a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0);
    set(2, 3, -a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0);
    set(3, 0, -a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0);
    set(3, 1, a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0);
    set(3, 2, -a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0);
    set(3, 3, a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0);
    return result;
}

}  // namespace

float Matrix4x4::Determinant() const {
    return Expand(m).determinant;
}

Matrix4x4 Matrix4x4::Inverse() const {
    const Cofactors cofactors = Expand(m);
    // The test is for exactly 0, since a small determinant can be legitimate: a uniform scale of
    // 0.001 gives about 1e-9. A TRS with a zero scale component ends here. Callers must expect
    // Zero(), which makes MultiplyPoint return NaN.
    if (cofactors.determinant == 0.0f || !std::isfinite(cofactors.determinant)) return Zero();
    Matrix4x4 result;
    const float inverseDeterminant = 1.0f / cofactors.determinant;
    for (int i = 0; i < 16; ++i) result.m[i] = cofactors.adjugate[i] * inverseDeterminant;
    return result;
}

// The product applies b first, then a. The sums go into a separate result, so an operand may also
// be the target of the assignment.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            result(row, col) = sum;
        }
    }
    return result;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        if (!(a.GetColumn(column) == b.GetColumn(column))) return false;
    }
    return true;
}

}  // namespace engine
