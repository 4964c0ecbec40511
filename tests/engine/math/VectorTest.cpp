/*
 * Checks the two-, three- and four-component vectors side by side, so that helpers they have in
 * common keep the same rules for clamping, zero length and tolerance. Layout and constant
 * evaluation are settled at compile time. EXPECT_EQ on vectors goes through their approximate
 * operator==, whereas NearlyEqual states its own tolerance.
 */
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/NearlyEqual.h"

namespace engine {
namespace {

using math_test::NearlyEqual;

// Plain values: copied as bytes, usable in constant expressions.
static_assert(std::is_trivially_copyable_v<Vector2> && std::is_trivially_copyable_v<Vector3> &&
              std::is_trivially_copyable_v<Vector4>);
// No padding and no hidden members, so an array of Vector3 is a packed run of floats.
static_assert(sizeof(Vector3) == 3 * sizeof(float));
// Compiles only if Cross, Right and Up can all be evaluated in constant expressions.
static_assert(Vector3::Cross(Vector3::Right(), Vector3::Up()).z == 1.0f);

TEST(VectorTest, EqualityIsApproximate) {
    // The equality limit lies between this 5e-6 difference, which passes, and the 1e-4 below,
    // which does not.
    EXPECT_TRUE((Vector3{1.0f, 2.0f, 3.0f} == Vector3{1.0f, 2.0f, 3.0f + 5e-6f}));
    EXPECT_FALSE((Vector3{1.0f, 2.0f, 3.0f} == Vector3{1.0f, 2.0f, 3.0f + 1e-4f}));
    EXPECT_TRUE((Vector2{1.0f, 2.0f} != Vector2{1.0f, 2.001f}));
    EXPECT_TRUE((Vector4{1.0f, 2.0f, 3.0f, 4.0f} == Vector4{1.0f, 2.0f, 3.0f, 4.000001f}));
}

TEST(VectorTest, NormalizedHasUnitLengthOrIsZero) {
    EXPECT_FLOAT_EQ((Vector3{3.0f, 4.0f, 12.0f}.Normalized().Magnitude()), 1.0f);
    // A vector this short has no dependable direction, so it becomes zero rather than being scaled
    // up.
    EXPECT_EQ((Vector3{1e-6f, 0.0f, 0.0f}.Normalized()), Vector3::Zero());
    Vector2 v{0.0f, -5.0f};
    // Normalize changes the vector in place, while Normalized returns a new one.
    v.Normalize();
    EXPECT_EQ(v, Vector2::Down());
    EXPECT_FLOAT_EQ((Vector4{1.0f, 1.0f, 1.0f, 1.0f}.Normalized().x), 0.5f);
}

TEST(VectorTest, CrossFollowsTheAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    // Swapping the operands flips the sign, so order matters to callers.
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Right()), Vector3::Back());
}

TEST(VectorTest, AnglesInDegrees) {
    // The signed angle is positive from x towards y. Lengths do not count, and a zero vector,
    // which has no direction, gives 0 instead of NaN.
    const struct {
        Vector2 from;
        Vector2 to;
        float angle;
        float signedAngle;
    } cases[] = {
        {Vector2::Right(), Vector2::Up(), 90.0f, 90.0f},     {Vector2::Up(), Vector2::Right(), 90.0f, -90.0f},
        {Vector2::Right(), Vector2::Left(), 180.0f, 180.0f}, {Vector2::Right(), {2.0f, 2.0f}, 45.0f, 45.0f},
        {Vector2::Right(), {1.0f, -1.0f}, 45.0f, -45.0f},    {Vector2::Right(), {5.0f, 0.0f}, 0.0f, 0.0f},
        {Vector2::Zero(), Vector2::Up(), 0.0f, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle, 1e-3f) << c.from << " " << c.to;
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-3f) << c.from << " " << c.to;
        EXPECT_NEAR(Vector3::Angle(Vector3(c.from), Vector3(c.to)), c.angle, 1e-3f) << c.from << " " << c.to;
    }
}

TEST(VectorTest, MoveTowardsStepsWithoutOvershoot) {
    const Vector3 start{0.0f, 0.0f, 0.0f};
    const Vector3 target{3.0f, 4.0f, 0.0f};
    // The target is 5 away, so a step of 1 covers a fifth of (3, 4, 0).
    EXPECT_TRUE(NearlyEqual(Vector3::MoveTowards(start, target, 1.0f), {0.6f, 0.8f, 0.0f}));
    // A step equal to the distance must land on the target, and a longer one must not pass it.
    EXPECT_EQ(Vector3::MoveTowards(start, target, 5.0f), target);
    EXPECT_EQ(Vector3::MoveTowards(start, target, 50.0f), target);
    EXPECT_TRUE(NearlyEqual(Vector2::MoveTowards({1.0f, 1.0f}, {1.0f, 3.0f}, 0.5f), {1.0f, 1.5f}));
    // The distance between the two is 2, well below the step of 10.
    EXPECT_EQ(Vector4::MoveTowards(Vector4::Zero(), Vector4::One(), 10.0f), Vector4::One());
}

TEST(VectorTest, ReflectClampAndLerp) {
    // Reflection is v - 2 * dot(v, n) * n. Here the dot product is -1, so 2 is added to y: (1, -1)
    // becomes (1, 1).
    EXPECT_EQ(Vector2::Reflect({1.0f, -1.0f}, Vector2::Up()), (Vector2{1.0f, 1.0f}));
    // The normal may also point along the vector's own side: the dot product is 3, and subtracting
    // 6 * (0, 0, -1) turns z from -3 into 3.
    EXPECT_EQ(Vector3::Reflect({2.0f, 0.0f, -3.0f}, Vector3::Back()), (Vector3{2.0f, 0.0f, 3.0f}));
    // Length 5 is cut to 2.5, so each component is halved; the vector below has length 0.5 and
    // stays as it is.
    EXPECT_TRUE(NearlyEqual(Vector3::ClampMagnitude({3.0f, 4.0f, 0.0f}, 2.5f), {1.5f, 2.0f, 0.0f}));
    EXPECT_EQ(Vector2::ClampMagnitude({0.3f, 0.4f}, 2.5f), (Vector2{0.3f, 0.4f}));
    // Lerp limits the factor to 0..1 at both ends, while LerpUnclamped extrapolates.
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3::One(), 2.0f), Vector3::One());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), Vector3::One(), 2.0f), (Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(Vector2::Lerp(Vector2::Zero(), Vector2::One(), -1.0f), Vector2::Zero());
}

TEST(VectorTest, ComponentWiseHelpers) {
    const Vector3 a{1.0f, -2.0f, 3.0f};
    const Vector3 b{-4.0f, 5.0f, 0.5f};
    EXPECT_EQ(Vector3::Scale(a, b), (Vector3{-4.0f, -10.0f, 1.5f}));
    EXPECT_EQ(Vector3::Min(a, b), (Vector3{-4.0f, -2.0f, 0.5f}));
    EXPECT_EQ(Vector3::Max(a, b), (Vector3{1.0f, 5.0f, 3.0f}));
    EXPECT_FLOAT_EQ(Vector3::Distance(a, b), (a - b).Magnitude());
    EXPECT_FLOAT_EQ(Vector3::Dot(a, b), -4.0f - 10.0f + 1.5f);
    // The minus applies first, then the factor 2 / 4, so each component becomes its negated half.
    EXPECT_EQ(-a * 2.0f / 4.0f, (Vector3{-0.5f, 1.0f, -1.5f}));
}

TEST(VectorTest, ConversionsBetweenSizes) {
    // Widening fills the new components with 0 and narrowing drops the surplus ones, so z = 7 is
    // lost below.
    const Vector3 fromPlane{Vector2{1.0f, 2.0f}};
    EXPECT_EQ(fromPlane.z, 0.0f);
    EXPECT_EQ(fromPlane.ToVector2(), (Vector2{1.0f, 2.0f}));
    EXPECT_EQ((Vector3{1.0f, 2.0f, 7.0f}.ToVector2()), (Vector2{1.0f, 2.0f}));
    // With w = 0 the result acts as a direction: a matrix's translation column would not move it.
    EXPECT_EQ(Vector4(Vector3{1.0f, 2.0f, 3.0f}).w, 0.0f);
    EXPECT_EQ((Vector4{1.0f, 2.0f, 3.0f, 4.0f}.ToVector3()), (Vector3{1.0f, 2.0f, 3.0f}));
}

}  // namespace
}  // namespace engine
