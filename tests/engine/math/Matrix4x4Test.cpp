/*
 * Checks 4x4 matrices mostly by applying them to points and comparing the result with one worked
 * out another way: vector and quaternion arithmetic for TRS, nested point transforms for products,
 * hand-computed corners for Ortho. IsIdentity reads a matrix element by element, while NearlyEqual
 * judges transformed points. The tests share no state; each builds its own matrices and can run
 * alone.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/engine/math/NearlyEqual.h"

namespace engine {
namespace {

using math_test::NearlyEqual;

::testing::AssertionResult IsIdentity(const Matrix4x4& matrix, float tolerance = 1e-4f) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const float expected = row == col ? 1.0f : 0.0f;
            // The first element out of tolerance ends the scan and is named in the message. A
            // tolerance of 0 demands exact ones and zeros.
            if (std::fabs(matrix(row, col) - expected) > tolerance) {
                return ::testing::AssertionFailure()
                       << "element (" << row << ", " << col << ") is " << matrix(row, col);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenMoves) {
    const Vector3 position{1.0f, 2.0f, 3.0f};
    const Quaternion rotation = Quaternion::Euler(30.0f, -60.0f, 45.0f);
    const Vector3 scale{2.0f, 0.5f, -1.0f};
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-3.0f, 4.0f, 0.25f}};
    for (const Vector3& p : points) {
        // The scale works along the unrotated axes, so it has to be applied to p before the
        // rotation. The last point scales to (-6, 2, -0.25) first.
        const Vector3 expected = position + rotation * Vector3::Scale(scale, p);
        EXPECT_TRUE(NearlyEqual(trs.MultiplyPoint3x4(p), expected)) << p;
        EXPECT_TRUE(NearlyEqual(trs.MultiplyPoint(p), expected)) << p;
        // MultiplyVector treats p as a direction, so the position must not appear in the expected
        // value.
        EXPECT_TRUE(NearlyEqual(trs.MultiplyVector(p), rotation * Vector3::Scale(scale, p))) << p;
    }
    EXPECT_TRUE(IsIdentity(Matrix4x4::TRS(Vector3::Zero(), Quaternion::Identity(), Vector3::One()), 0.0f));
}

TEST(Matrix4x4Test, ElementsAreStoredColumnByColumn) {
    const Matrix4x4 moved = Matrix4x4::TRS({5.0f, 6.0f, 7.0f}, Quaternion::Identity(), Vector3::One());
    EXPECT_EQ(moved(0, 3), 5.0f);
    // The flat index is row + 4 * col, so row 0 of column 3 is element 12 and the translation
    // fills 12 to 14.
    EXPECT_EQ(moved[12], 5.0f);
    EXPECT_EQ(moved[13], 6.0f);
    EXPECT_EQ(moved[14], 7.0f);
    EXPECT_EQ(moved.GetColumn(3), (Vector4{5.0f, 6.0f, 7.0f, 1.0f}));
    EXPECT_EQ(moved.GetColumn(0), (Vector4{1.0f, 0.0f, 0.0f, 0.0f}));
}

TEST(Matrix4x4Test, ProductAppliesTheRightFactorFirst) {
    const Matrix4x4 a =
        Matrix4x4::TRS({1.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::One());
    const Matrix4x4 b =
        Matrix4x4::TRS({0.0f, 2.0f, 0.0f}, Quaternion::Euler(45.0f, 0.0f, 0.0f), {2.0f, 2.0f, 2.0f});
    const Vector3 p{0.5f, -1.0f, 2.0f};
    EXPECT_TRUE(NearlyEqual((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p))));
    // The swapped product must land somewhere else. Otherwise the check above could also pass for
    // two factors that commute.
    EXPECT_FALSE(NearlyEqual((b * a).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p))));
    EXPECT_TRUE(NearlyEqual((Matrix4x4::Identity() * a).MultiplyPoint(p), a.MultiplyPoint(p), 0.0f));
}

TEST(Matrix4x4Test, InverseRoundTrips) {
    Matrix4x4 projective = Matrix4x4::Identity();
    // The bottom row now gives w = 1 + 0.5 * z, so the point used below has w = 1.55 and the round
    // trip depends on the divide by w.
    projective(3, 2) = 0.5f;
    projective(0, 1) = 3.0f;
    projective(2, 0) = -1.25f;
    const Matrix4x4 matrices[] = {
        Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(10.0f, 20.0f, 30.0f), {2.0f, 3.0f, 4.0f}),
        Matrix4x4::TRS({-5.0f, 0.0f, 9.0f}, Quaternion::Euler(-80.0f, 190.0f, 5.0f), {0.1f, -1.0f, 7.0f}),
        Matrix4x4::Ortho(-2.0f, 2.0f, -1.0f, 1.0f, 0.3f, 100.0f), projective};
    for (const Matrix4x4& m : matrices) {
        const Matrix4x4 inverse = m.Inverse();
        EXPECT_TRUE(IsIdentity(m * inverse));
        EXPECT_TRUE(IsIdentity(inverse * m));
        const Vector3 p{0.3f, -0.7f, 1.1f};
        EXPECT_TRUE(NearlyEqual(inverse.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-4f));
    }
    // Rotation has determinant 1 and translation adds nothing, which leaves the product of the
    // scales: 2 * 3 * 4 = 24.
    EXPECT_FLOAT_EQ(matrices[0].Determinant(), 24.0f);
}

TEST(Matrix4x4Test, SingularInverseIsZero) {
    // A y scale of 0 flattens space onto a plane, so no inverse exists; callers get the zero
    // matrix instead of infinities.
    const Matrix4x4 flat = Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Identity(), {1.0f, 0.0f, 1.0f});
    EXPECT_EQ(flat.Determinant(), 0.0f);
    EXPECT_TRUE(flat.Inverse() == Matrix4x4::Zero());
}

TEST(Matrix4x4Test, OrthoMapsTheBoxOntoTheUnitCube) {
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4.0f, 4.0f, -3.0f, 3.0f, 0.5f, 10.0f);
    // The view looks along negative z, so near distance 0.5 is z = -0.5 and maps to -1, while far
    // maps to +1. Depth -5.25 is midway and maps to 0.
    EXPECT_TRUE(NearlyEqual(ortho.MultiplyPoint({-4.0f, -3.0f, -0.5f}), {-1.0f, -1.0f, -1.0f}));
    EXPECT_TRUE(NearlyEqual(ortho.MultiplyPoint({4.0f, 3.0f, -10.0f}), {1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(NearlyEqual(ortho.MultiplyPoint({2.0f, 0.0f, -5.25f}), {0.5f, 0.0f, 0.0f}));
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::Identity();
    // MultiplyPoint divides by this w and halves the point; MultiplyPoint3x4 ignores the bottom
    // row and leaves it unchanged.
    m(3, 3) = 2.0f;
    EXPECT_TRUE(NearlyEqual(m.MultiplyPoint({2.0f, 4.0f, 6.0f}), {1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(NearlyEqual(m.MultiplyPoint3x4({2.0f, 4.0f, 6.0f}), {2.0f, 4.0f, 6.0f}));
}

}  // namespace
}  // namespace engine
