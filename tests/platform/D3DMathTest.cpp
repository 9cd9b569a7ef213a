/** @file D3DMathTest.cpp The Direct3D utility mathematics: products, rotations, frustums, normalising and quaternions. */
#include "platform/ddraw/D3DMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Tarsk;

// An absolute tolerance, suited to expected values near 1; it absorbs the rounding of sines, roots
// and divisions.
constexpr float kNear = 1e-5f;

// Fills a matrix row by row: value number k, from 0, goes to m[k / 4][k % 4], so the seventh value
// (k = 6) lands in m[1][2]. A shorter list leaves zeros at the end; more than 16 values would
// write past the matrix.
D3DMatrix Rows(std::initializer_list<float> values)
{
    D3DMatrix matrix{};
    int i = 0;
    for (float value : values) {
        matrix.m[i / 4][i % 4] = value;
        ++i;
    }
    return matrix;
}

void ExpectMatrix(const D3DMatrix& expected, const D3DMatrix& actual)
{
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The message names the element, because the loop would otherwise hide which of the
            // sixteen differs.
            EXPECT_NEAR(expected.m[i][j], actual.m[i][j], kNear) << "m[" << i << "][" << j << "]";
        }
    }
}

const D3DMatrix kIdentity = Rows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
const D3DMatrix kA = Rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
// A scale by 2, 3 and 4 with the offset (1, 2, 3) in the last row. The first row of kA, 1 2 3 4,
// becomes 1×2 + 4×1 = 6, 2×3 + 4×2 = 14, 3×4 + 4×3 = 24 and 4.
const D3DMatrix kB = Rows({2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 1});
// Row i of a × b: row i of a scaled 2, 3, 4 column-wise, plus its last element × (1, 2, 3).
const D3DMatrix kAB = Rows({6, 14, 24, 4, 18, 34, 52, 8, 30, 54, 80, 12, 42, 74, 108, 16});

TEST(D3DMathTest, AProductIntoEitherOfItsInputsEqualsOneIntoANewMatrix)
{
    D3DMatrix fresh;
    MatrixMultiply(fresh, kA, kB);
    ExpectMatrix(kAB, fresh);
    D3DMatrix intoLeft = kA;
    MatrixMultiply(intoLeft, intoLeft, kB);
    ExpectMatrix(kAB, intoLeft);
    D3DMatrix intoRight = kB;
    // Here the output is the right factor. Row 1 still needs its old m[0][0]: 5×2 + 8×1 = 18.
    // Results written straight into it would leave the 6 of row 0 there and spoil the sum.
    MatrixMultiply(intoRight, kA, intoRight);
    ExpectMatrix(kAB, intoRight);

    D3DMatrix transposed;
    MatrixMultiplyTranspose(transposed, kA, kB);
    // The product has 14 at [0][1] and 18 at [1][0]; the transposed result holds them the other
    // way round.
    EXPECT_FLOAT_EQ(transposed.m[0][1], 18.0f);
    EXPECT_FLOAT_EQ(transposed.m[1][0], 14.0f);
    D3DMatrix self = kA;
    // Copying one way inside the same matrix would leave the two corners equal, so 13 and 4 show a
    // real exchange.
    MatrixTranspose(self, self);
    EXPECT_FLOAT_EQ(self.m[0][3], 13.0f);
    EXPECT_FLOAT_EQ(self.m[3][0], 4.0f);
}

TEST(D3DMathTest, RotationsPutSinesWhereTheLeftHandedRowConventionWantsThem)
{
    const float a = 0.5f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // The matrix starts uninitialised and is used again for each call, so every function has to
    // write all sixteen elements.
    D3DMatrix m;
    MatrixRotationX(m, a);
    // Vectors are rows multiplied from the left, so row i is where axis i goes: y turns to (0, c,
    // s), towards +z.
    ExpectMatrix(Rows({1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1}), m);
    MatrixRotationY(m, a);
    ExpectMatrix(Rows({c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1}), m);
    MatrixRotationZ(m, a);
    ExpectMatrix(Rows({c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}), m);

    MatrixRotationYawPitchRoll(m, 0, 0, 0);
    ExpectMatrix(kIdentity, m);
    // The first angle is the yaw, and alone it equals the rotation about y.
    MatrixRotationYawPitchRoll(m, a, 0, 0);
    ExpectMatrix(Rows({c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1}), m);
    // Roll first, then pitch: Z(π/2) × X(π/2).
    MatrixRotationYawPitchRoll(m, 0, float(M_PI / 2), float(M_PI / 2));
    // Roll takes x to y and pitch then takes y to z, so the first row is (0, 0, 1). In the
    // opposite order it would be (0, 1, 0).
    ExpectMatrix(Rows({0, 0, 1, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 1}), m);
}

TEST(D3DMathTest, ViewAndFrustumMatrices)
{
    D3DMatrix m;
    // From (1, 2, 3) looking along +x with y up: x axis (0, 0, -1), y (0, 1, 0), z (1, 0, 0).
    MatrixLookAtLH(m, {1, 2, 3}, {5, 2, 3}, {0, 1, 0});
    // The camera's axes stand in the columns. The last row holds the negated dot products of the
    // eye with them: -(-3) = 3, -2 and -1.
    ExpectMatrix(Rows({0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 3, -2, -1, 1}), m);

    MatrixPerspectiveOffCenterLH(m, -1, 3, -2, 2, 1, 11);
    // Width and height are 4, giving 2×1/4 = 0.5 twice. The off-centre x gives (-1 + 3)/(-1 - 3) =
    // -0.5. Depth uses 11/(11 - 1) = 1.1, so z = 1 maps to 0 and z = 11 to (12.1 - 1.1)/11 = 1.
    ExpectMatrix(Rows({0.5f, 0, 0, 0, 0, 0.5f, 0, 0, -0.5f, 0, 1.1f, 1, 0, 0, -1.1f, 0}), m);

    // 90 degrees at aspect 2: t = 1, r = 2.
    MatrixPerspectiveFovLH(m, float(M_PI / 2), 2.0f, 1.0f, 11.0f);
    ExpectMatrix(Rows({0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1.1f, 1, 0, 0, -1.1f, 0}), m);
}

TEST(D3DMathTest, TheReflectionNormalisesItsPlaneFirst)
{
    D3DMatrix m;
    // The plane y = 1 given twice its size.
    MatrixReflect(m, {0, 2, 0, -2});
    // Normalised, the plane is (0, 1, 0, -1), and y becomes 2 - y, which keeps y = 1 in place.
    // Without normalising, the y factor would be 1 - 2×2×2 = -7.
    ExpectMatrix(Rows({1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 2, 0, 1}), m);
}

TEST(D3DMathTest, NormalisingLeavesWhatHasNoLengthAsItWas)
{
    D3DVector3 v;
    Vec3Normalize(v, {0, 3, 4});
    EXPECT_NEAR(v.y, 0.6f, kNear);
    EXPECT_NEAR(v.z, 0.8f, kNear);
    // The output still holds the unit vector from before, so the zeros must be written by this
    // call. Dividing by the zero length would give NaN, which fails the comparison.
    Vec3Normalize(v, {0, 0, 0});
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.z, 0.0f);

    D3DQuaternion q;
    QuaternionNormalize(q, {0, 0, 3, 4});
    EXPECT_NEAR(q.w, 0.8f, kNear);
    QuaternionNormalize(q, {0, 0, 0, 0});
    EXPECT_EQ(q.w, 0.0f);

    D3DPlane p;
    // Only the normal (3, 0, 4) sets the length, 5; d is divided by it as well, 10/5 = 2.
    PlaneNormalize(p, {3, 0, 4, 10});
    EXPECT_NEAR(p.a, 0.6f, kNear);
    EXPECT_NEAR(p.d, 2.0f, kNear);
    PlaneNormalize(p, {0, 0, 0, 7});
    EXPECT_EQ(p.d, 7.0f);
}

TEST(D3DMathTest, QuaternionsOfRotationMatricesByTheirLargestDiagonal)
{
    struct Case {
        D3DMatrix m;
        D3DQuaternion expected;
    };
    // The sine and cosine of 45 degrees, half of the quarter turn, which are the z and w of its
    // quaternion.
    const float h = std::sqrt(0.5f);
    D3DMatrix rotZ;
    MatrixRotationZ(rotZ, float(M_PI / 2));
    // In a half turn w is 0, so it cannot serve as the divisor; the largest diagonal element then
    // picks the component to start from. A quaternion and its negative mean the same rotation, but
    // the comparison below also fixes the sign.
    const Case cases[] = {
        {kIdentity, {0, 0, 0, 1}},
        {rotZ, {0, 0, h, h}},
        // Half turns, trace -1: about x, y, z.
        {Rows({1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}), {1, 0, 0, 0}},
        {Rows({-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}), {0, 1, 0, 0}},
        {Rows({-1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}), {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        D3DQuaternion q;
        QuaternionFromRotationMatrix(q, c.m);
        EXPECT_NEAR(q.x, c.expected.x, kNear);
        EXPECT_NEAR(q.y, c.expected.y, kNear);
        EXPECT_NEAR(q.z, c.expected.z, kNear);
        EXPECT_NEAR(q.w, c.expected.w, kNear);
    }
}

TEST(D3DMathTest, SlerpTakesTheShorterWayAndBlendsNearlyParallelOnesLinearly)
{
    D3DQuaternion q;
    // Dot −1: q2 counts negated, weights (0.75, 0.25) on q1 and −q2.
    QuaternionSlerp(q, {0, 0, 0, 1}, {0, 0, 0, -1}, 0.25f);
    EXPECT_NEAR(q.w, 1.0f, kNear);
    // Dot −0.6: the whole way arrives at −q2.
    QuaternionSlerp(q, {1, 0, 0, 0}, {-0.6f, 0, 0, -0.8f}, 1.0f);
    EXPECT_NEAR(q.x, 0.6f, kNear);
    EXPECT_NEAR(q.w, 0.8f, kNear);
    // A quarter turn apart: halfway is the normalised middle, not the blend.
    const float h = std::sqrt(0.5f);
    // The straight blend would give 0.5 in both places. On the arc both weights are sin 45° / sin
    // 90°, about 0.7071.
    QuaternionSlerp(q, {0, 0, 0, 1}, {1, 0, 0, 0}, 0.5f);
    EXPECT_NEAR(q.x, h, kNear);
    EXPECT_NEAR(q.w, h, kNear);
    // Opposite: −q2 is q1, and the straight blend keeps it.
    QuaternionSlerp(q, {1, 0, 0, 0}, {-1, 0, 0, 0}, 0.5f);
    EXPECT_NEAR(q.x, 1.0f, kNear);

    const float q1[4] = {1, 0, 0, 0};
    const float q2[4] = {0, 1, 0, 0};
    float out[4];
    // The same halfway step on plain arrays: each input's own slot gets about 0.7071 and the
    // others stay 0.
    QuaternionSlerpWXYZ(out, q1, q2, 0.5f);
    EXPECT_NEAR(out[0], h, kNear);
    EXPECT_NEAR(out[1], h, kNear);
    EXPECT_NEAR(out[3], 0.0f, kNear);
}

} // namespace
