/*
 * Checks rotations by what they do to vectors and by comparing them with one another, seldom by
 * raw components, because q and -q stand for the same rotation. Known axis turns fix the
 * handedness and the Euler order first; the composition, round-trip, interpolation and look-at
 * tests then build their expected values from Euler and AngleAxis. SameRotation absorbs the sign
 * of a quaternion and SameAngle the wrap at 360 degrees. Random rotations come from a fixed seed,
 * so each run sees the same ones.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "tests/engine/math/NearlyEqual.h"

namespace engine {
namespace {

using math_test::NearlyEqual;
using math_test::SameAngle;
using math_test::SameRotation;

TEST(QuaternionTest, RotatesTheAxesByTheLeftHandRule) {
    // Angles are in degrees. The axis of length 5 shows that AngleAxis does not need a unit axis.
    // The rows with two angles fix the order: for Euler(90, 0, 90) the z turn takes Right to Up,
    // then the x turn takes Up to Forward.
    const struct {
        Quaternion rotation;
        Vector3 input;
        Vector3 expected;
    } cases[] = {{Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::Forward(), Vector3::Right()},
                 {Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::Right(), Vector3::Back()},
                 {Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::Forward(), Vector3::Down()},
                 {Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::Up(), Vector3::Forward()},
                 {Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::Right(), Vector3::Up()},
                 {Quaternion::Euler(0.0f, 0.0f, 180.0f), Vector3::Up(), Vector3::Down()},
                 {Quaternion::AngleAxis(90.0f, Vector3::Up()), Vector3::Forward(), Vector3::Right()},
                 {Quaternion::AngleAxis(-90.0f, Vector3{0.0f, 0.0f, 5.0f}), Vector3::Up(), Vector3::Right()},
                 // Z is applied first, then X, then Y.
                 {Quaternion::Euler(90.0f, 90.0f, 0.0f), Vector3::Right(), Vector3::Back()},
                 {Quaternion::Euler(0.0f, 90.0f, 90.0f), Vector3::Right(), Vector3::Up()},
                 {Quaternion::Euler(90.0f, 0.0f, 90.0f), Vector3::Right(), Vector3::Forward()},
                 {Quaternion::Identity(), Vector3{1.0f, 2.0f, 3.0f}, Vector3{1.0f, 2.0f, 3.0f}}};
    for (const auto& c : cases) {
        EXPECT_TRUE(NearlyEqual(c.rotation * c.input, c.expected)) << c.rotation << " * " << c.input;
    }
}

TEST(QuaternionTest, EulerComposesYThenXThenZ) {
    const Vector3 angles[] = {{10.0f, 20.0f, 30.0f}, {-45.0f, 170.0f, 95.0f}, {89.0f, -30.0f, 260.0f}};
    for (const Vector3& a : angles) {
        // The rightmost factor acts on a vector first, so the z turn is written last although it
        // is applied first.
        const Quaternion composed = Quaternion::AngleAxis(a.y, Vector3::Up()) *
                                    Quaternion::AngleAxis(a.x, Vector3::Right()) *
                                    Quaternion::AngleAxis(a.z, Vector3::Forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(a), composed)) << a;
    }
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // Angles already in the canonical ranges come back as given.
    const Vector3 canonical[] = {{0.0f, 0.0f, 0.0f},    {30.0f, 45.0f, 60.0f},   {350.0f, 10.0f, 200.0f},
                                 {80.0f, 300.0f, 1.0f}, {275.0f, 359.0f, 90.0f}, {0.5f, 180.0f, 359.5f},
                                 {89.0f, 12.0f, 34.0f}, {271.0f, 0.0f, 0.0f}};
    // The x angles here stay less than 90 degrees from zero, on either side, where a rotation has
    // just one triple once each angle is taken modulo 360.
    for (const Vector3& a : canonical) {
        const Vector3 back = Quaternion::Euler(a).EulerAngles();
        // SameAngle is needed because an angle of 0 may come back as a value just below 360.
        EXPECT_TRUE(SameAngle(back.x, a.x) && SameAngle(back.y, a.y) && SameAngle(back.z, a.z))
            << a << " came back as " << back;
    }
    // Others, gimbal lock included, come back as another triple for the same rotation.
    const Vector3 other[] = {{120.0f, 10.0f, 20.0f}, {-30.0f, -40.0f, -50.0f}, {90.0f, 30.0f, 20.0f},
                             {-90.0f, 70.0f, 10.0f}, {720.0f, 45.0f, 0.0f},    {180.0f, 0.0f, 0.0f}};
    for (const Vector3& a : other) {
        const Quaternion q = Quaternion::Euler(a);
        // The triples themselves cannot be compared: (120, 10, 20) is the same rotation as (60,
        // 190, 200), and at x = 90 only y - z matters, so (90, 30, 20) equals (90, 10, 0).
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q, 1e-5f)) << a;
    }
}

TEST(QuaternionTest, EulerAnglesStayInZeroTo360) {
    RandomGenerator random{42};
    for (int i = 0; i < 500; ++i) {
        // The braces fix the draws to left-to-right order; function call parentheses would leave
        // it open and the rotations could differ between compilers. Four random components have an
        // arbitrary length, hence the normalisation.
        const Quaternion q = Quaternion{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                                        random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)}
                                 .Normalized();
        const Vector3 angles = q.EulerAngles();
        for (float angle : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(angle, 0.0f);
            // The range is half open, because 360 would be a second name for 0.
            EXPECT_LT(angle, 360.0f);
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q, 1e-5f)) << q;
    }
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(25.0f, -70.0f, 130.0f);
    const Vector3 point{1.0f, -2.0f, 0.5f};
    // The inner parentheses turn the point by q first, so this checks two successive vector
    // rotations, not the quaternion product tested below.
    EXPECT_TRUE(NearlyEqual(Quaternion::Inverse(q) * (q * point), point));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(
        Quaternion::Inverse(Quaternion{0.0f, 0.0f, 0.0f, 2.0f}) * Quaternion{0.0f, 0.0f, 0.0f, 2.0f},
        Quaternion::Identity()));
}

TEST(QuaternionTest, AngleBetweenRotations) {
    const Quaternion q = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 90.0f, 1e-3f);
    // Exact equality is a strict demand: a dot product rounded to 1 - 6e-8 would already give
    // about 0.04 degrees through the arccosine.
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
    EXPECT_EQ(Quaternion::Angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f);
    // The turns lie 190 degrees apart one way, so the smaller angle is 360 - 190 = 170.
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::Euler(0.0f, 0.0f, 10.0f), Quaternion::Euler(0.0f, 0.0f, 200.0f)),
        170.0f, 1e-3f);
}

TEST(QuaternionTest, InterpolationFollowsTheShorterArc) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion negatedTo{-to.x, -to.y, -to.z, -to.w};
    const Quaternion half = Quaternion::Euler(0.0f, 45.0f, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), half));
    // The dot product of from and negatedTo is negative. Blending without flipping a sign would go
    // the long way, 270 degrees backwards, and be at -135 at the midpoint instead of 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, negatedTo, 0.5f), half));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.25f), Quaternion::Euler(0.0f, 22.5f, 0.0f)));
    // Slerp limits the factor to 1, while SlerpUnclamped carries on along the arc: 2 * 90 = 180
    // degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 3.0f), to));
    EXPECT_TRUE(
        SameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0.0f, 180.0f, 0.0f)));
    // Halfway, a normalised linear blend equals the spherical one by symmetry. Left unnormalised
    // it would have length 0.92 and fail SameRotation.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, negatedTo, 0.5f), half));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, -1.0f), from));
    // With equal ends the arc is zero, where the plain spherical formula would divide zero by
    // zero.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(to, to, 0.5f), to));
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionIntoTheOther) {
    // Opposite directions leave the turning axis open, since any perpendicular one will do. The
    // loop therefore checks where from ends up and how far it turns, not a particular quaternion.
    const struct {
        Vector3 from;
        Vector3 to;
    } cases[] = {{Vector3::Right(), Vector3::Up()},        {Vector3::Up(), Vector3::Right()},
                 {Vector3::Forward(), Vector3::Back()},    {Vector3::Right(), Vector3::Left()},
                 {Vector3::Up(), Vector3::Down()},         {Vector3::Right(), Vector3{4.0f, 0.0f, 0.0f}},
                 {{1.0f, 2.0f, 3.0f}, {-2.0f, 0.5f, 1.0f}}};
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(NearlyEqual(q * c.from.Normalized(), c.to.Normalized())) << c.from << " -> " << c.to;
        // Requiring the smallest possible angle rules out an extra twist around the target
        // direction.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(c.from, c.to), 1e-2f);
    }
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUp) {
    const Quaternion right = Quaternion::LookRotation(Vector3::Right());
    EXPECT_TRUE(NearlyEqual(right * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(NearlyEqual(right * Vector3::Up(), Vector3::Up()));
    const Quaternion tilted = Quaternion::LookRotation({0.0f, 1.0f, 1.0f}, Vector3::Up());
    EXPECT_TRUE(NearlyEqual(tilted * Vector3::Forward(), Vector3{0.0f, 1.0f, 1.0f}.Normalized()));
    // The forward direction rises by 45 degrees, so up cannot stay vertical; it only has to keep
    // pointing upwards, at about (0, 0.71, -0.71).
    EXPECT_GT((tilted * Vector3::Up()).y, 0.0f);
    // Forward parallel to up leaves the roll undefined, so only the forward direction is checked.
    EXPECT_TRUE(NearlyEqual(Quaternion::LookRotation(Vector3::Up(), Vector3::Up()) * Vector3::Forward(),
                            Vector3::Up()));
    // A zero direction gives nothing to look at and yields the identity.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity()));
}

TEST(QuaternionTest, NormalizedAndEquality) {
    // A zero quaternion has no length to divide by, so it becomes the identity.
    EXPECT_TRUE(SameRotation(Quaternion{0.0f, 0.0f, 0.0f, 0.0f}.Normalized(), Quaternion::Identity()));
    // The length is 5, so w is 4 / 5. The outer parentheses keep the commas inside the braces from
    // splitting the macro arguments.
    EXPECT_FLOAT_EQ((Quaternion{0.0f, 3.0f, 0.0f, 4.0f}.Normalized().w), 0.8f);
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_TRUE(q == (Quaternion{-q.x, -q.y, -q.z, -q.w}));
    // One degree apart puts the dot product near 0.99996, so equality has to be tighter than that.
    EXPECT_FALSE(q == Quaternion::Euler(10.0f, 20.0f, 31.0f));
}

}  // namespace
}  // namespace engine
