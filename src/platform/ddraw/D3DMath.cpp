/** @file D3DMath.cpp The Direct3D utility mathematics in single precision. */
#include "platform/ddraw/D3DMath.h"

#include <cmath>

namespace Tarsk {

namespace {

// Builds and combines row-vector matrices, and normalises or blends vectors, planes and
// quaternions, in functions that keep no state between calls. Where input and output share a type,
// the input is copied or the result finished before out is written, so one object may serve as
// both. The larger builders rest on the small ones: yaw, pitch and roll on three rotations and two
// products, the view on normalised cross products, the field-of-view projection on the off-centre
// one. Angles are in radians.
D3DMatrix Identity()
{
    D3DMatrix identity{};
    for (int i = 0; i < 4; ++i) {
        identity.m[i][i] = 1.0f;
    }
    return identity;
}

D3DVector3 Cross(const D3DVector3& a, const D3DVector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Dot(const D3DVector3& a, const D3DVector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

void MatrixMultiply(D3DMatrix& out, const D3DMatrix& a, const D3DMatrix& b)
{
    // Copies first: out may be either input.
    const D3DMatrix left = a;
    const D3DMatrix right = b;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                // The fused multiply-add rounds once per term, so the last bits can differ from a
                // separate product and addition.
                sum = std::fma(left.m[i][k], right.m[k][j], sum);
            }
            out.m[i][j] = sum;
        }
    }
}

void MatrixTranspose(D3DMatrix& out, const D3DMatrix& m)
{
    const D3DMatrix source = m;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            out.m[i][j] = source.m[j][i];
        }
    }
}

// The product lands in out and is then transposed in place, which works because the transpose
// reads from a copy.
void MatrixMultiplyTranspose(D3DMatrix& out, const D3DMatrix& a, const D3DMatrix& b)
{
    MatrixMultiply(out, a, b);
    MatrixTranspose(out, out);
}

// Row i of a rotation is where axis i goes: at 90 degrees y turns to +z and z to -y.
void MatrixRotationX(D3DMatrix& out, float angle)
{
    out = Identity();
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    out.m[1][1] = c;
    out.m[1][2] = s;
    out.m[2][1] = -s;
    out.m[2][2] = c;
}

// The minus sign sits above the diagonal here, unlike in the other two: at 90 degrees z turns to
// +x and x to -z.
void MatrixRotationY(D3DMatrix& out, float angle)
{
    out = Identity();
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    out.m[0][0] = c;
    out.m[0][2] = -s;
    out.m[2][0] = s;
    out.m[2][2] = c;
}

void MatrixRotationZ(D3DMatrix& out, float angle)
{
    out = Identity();
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    out.m[0][0] = c;
    out.m[0][1] = s;
    out.m[1][0] = -s;
    out.m[1][1] = c;
}

void MatrixRotationYawPitchRoll(D3DMatrix& out, float yaw, float pitch, float roll)
{
    D3DMatrix z;
    D3DMatrix x;
    D3DMatrix y;
    MatrixRotationZ(z, roll);
    MatrixRotationX(x, pitch);
    MatrixRotationY(y, yaw);
    // A row vector meets the leftmost matrix first, so swapping factors would change the order of
    // the turns.
    MatrixMultiply(out, z, x);
    MatrixMultiply(out, out, y);
}

void MatrixLookAtLH(D3DMatrix& out, const D3DVector3& eye, const D3DVector3& at, const D3DVector3& up)
{
    D3DVector3 z;
    Vec3Normalize(z, {at.x - eye.x, at.y - eye.y, at.z - eye.z});
    D3DVector3 x;
    // The order of the factors makes the view left-handed: up (0, 1, 0) and z (0, 0, 1) give x (1,
    // 0, 0). An up parallel to z would leave no x axis.
    Vec3Normalize(x, Cross(up, z));
    const D3DVector3 y = Cross(z, x);
    const D3DVector3 axes[3] = {x, y, z};
    for (int column = 0; column < 3; ++column) {
        out.m[0][column] = axes[column].x;
        out.m[1][column] = axes[column].y;
        out.m[2][column] = axes[column].z;
        // Brings the eye to the origin: an eye at (0, 0, -5) looking at the origin gives 5 in
        // column 2, so the target lies at depth 5.
        out.m[3][column] = -Dot(axes[column], eye);
    }
    out.m[0][3] = 0.0f;
    out.m[1][3] = 0.0f;
    out.m[2][3] = 0.0f;
    out.m[3][3] = 1.0f;
}

void MatrixPerspectiveOffCenterLH(D3DMatrix& out, float left, float right, float bottom, float top, float zNear,
                                  float zFar)
{
    out = D3DMatrix{};
    out.m[0][0] = 2.0f * zNear / (right - left);
    out.m[1][1] = 2.0f * zNear / (top - bottom);
    out.m[2][0] = (left + right) / (left - right);
    out.m[2][1] = (top + bottom) / (bottom - top);
    // Depth runs from 0 at zNear to 1 at zFar once divided by w, which column 3 sets to z. With
    // planes 1 and 5 the two terms are 1.25 and -1.25: z = 1 gives 0 / 1 and z = 5 gives 5 / 5.
    out.m[2][2] = zFar / (zFar - zNear);
    out.m[2][3] = 1.0f;
    out.m[3][2] = zNear * zFar / (zNear - zFar);
}

void MatrixPerspectiveFovLH(D3DMatrix& out, float fovY, float aspect, float zNear, float zFar)
{
    // Half the height of the near plane. At 90 degrees it equals zNear, so m[1][1] becomes 1 and
    // m[0][0] becomes 1 / aspect.
    const float top = zNear * std::tan(fovY / 2.0f);
    MatrixPerspectiveOffCenterLH(out, -top * aspect, top * aspect, -top, top, zNear, zFar);
}

void MatrixReflect(D3DMatrix& out, const D3DPlane& plane)
{
    D3DPlane p;
    // The formula below holds for a unit normal only. Plane (0, 2, 0, -4) becomes (0, 1, 0, -2),
    // giving m[1][1] = -1 and m[3][1] = 4, so y = 5 is mirrored at y = 2 to -1.
    PlaneNormalize(p, plane);
    const float n[3] = {p.a, p.b, p.c};
    out = Identity();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            out.m[i][j] -= 2.0f * n[i] * n[j];
        }
        out.m[3][i] = -2.0f * p.d * n[i];
    }
}

void Vec3Normalize(D3DVector3& out, const D3DVector3& v)
{
    const float length = std::sqrt(Dot(v, v));
    if (length == 0.0f) {
        out = v;
        return;
    }
    out = {v.x / length, v.y / length, v.z / length};
}

void QuaternionNormalize(D3DQuaternion& out, const D3DQuaternion& q)
{
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // The negated test also catches a NaN length.
    if (!(length > 0.0f)) {
        out = q;
        return;
    }
    out = {q.x / length, q.y / length, q.z / length, q.w / length};
}

void PlaneNormalize(D3DPlane& out, const D3DPlane& p)
{
    const float length = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
    if (length == 0.0f) {
        out = p;
        return;
    }
    // d shrinks with the normal; otherwise the plane would move.
    out = {p.a / length, p.b / length, p.c / length, p.d / length};
}

// Expects a pure rotation. Each branch takes the root for a component that is large in its case,
// so the division for g stays away from 0; the others follow from sums or differences of mirrored
// elements.
void QuaternionFromRotationMatrix(D3DQuaternion& out, const D3DMatrix& m)
{
    const float trace = m.m[0][0] + m.m[1][1] + m.m[2][2];
    if (trace > 0.0f) {
        out.w = std::sqrt(trace + 1.0f) / 2.0f;
        const float g = 0.25f / out.w;
        out.x = (m.m[1][2] - m.m[2][1]) * g;
        out.y = (m.m[2][0] - m.m[0][2]) * g;
        out.z = (m.m[0][1] - m.m[1][0]) * g;
    } else if (m.m[0][0] > m.m[1][1] && m.m[2][2] < m.m[0][0]) {
        // A half turn about x has the diagonal 1, -1, -1 and trace -1: x = sqrt(4) / 2 = 1 and w =
        // 0.
        out.x = std::sqrt(m.m[0][0] - m.m[1][1] - m.m[2][2] + 1.0f) / 2.0f;
        const float g = 0.25f / out.x;
        out.w = (m.m[1][2] - m.m[2][1]) * g;
        out.y = (m.m[0][1] + m.m[1][0]) * g;
        out.z = (m.m[0][2] + m.m[2][0]) * g;
    } else if (m.m[0][0] <= m.m[1][1] && m.m[2][2] < m.m[1][1]) {
        out.y = std::sqrt(m.m[1][1] - m.m[0][0] - m.m[2][2] + 1.0f) / 2.0f;
        const float g = 0.25f / out.y;
        out.w = (m.m[2][0] - m.m[0][2]) * g;
        out.x = (m.m[0][1] + m.m[1][0]) * g;
        out.z = (m.m[1][2] + m.m[2][1]) * g;
    } else {
        // Ties between m[2][2] and the larger of the other two end here as well.
        out.z = std::sqrt(m.m[2][2] - m.m[0][0] - m.m[1][1] + 1.0f) / 2.0f;
        const float g = 0.25f / out.z;
        out.w = (m.m[0][1] - m.m[1][0]) * g;
        out.x = (m.m[0][2] + m.m[2][0]) * g;
        out.y = (m.m[1][2] + m.m[2][1]) * g;
    }
}

void QuaternionSlerp(D3DQuaternion& out, const D3DQuaternion& q1, const D3DQuaternion& q2, float t)
{
    float cosine = q1.x * q2.x + q1.y * q2.y + q1.z * q2.z + q1.w * q2.w;
    float sign = 1.0f;
    if (cosine < 0.0f) {
        cosine = -cosine;
        sign = -1.0f;
    }
    float weight1 = 1.0f - t;
    float weight2 = t;
    // Nearly parallel: the sines vanish, the straight blend is as good.
    if (1.0f - cosine > 0.001f) {
        // The cosine is at least 0 and below 0.999 here, so the sine cannot vanish; a dot product
        // rounded above 1 has kept the straight blend. At cosine 0 and t = 0.5 both weights are
        // about 0.707.
        const float theta = std::acos(cosine);
        const float sine = std::sin(theta);
        weight1 = std::sin((1.0f - t) * theta) / sine;
        weight2 = std::sin(t * theta) / sine;
    }
    weight2 *= sign;
    out = {weight1 * q1.x + weight2 * q2.x, weight1 * q1.y + weight2 * q2.y, weight1 * q1.z + weight2 * q2.z,
           weight1 * q1.w + weight2 * q2.w};
}

void QuaternionSlerpWXYZ(float out[4], const float q1[4], const float q2[4], float t)
{
    D3DQuaternion result;
    // Moves w to the end for the call; the separate result lets out be q1 or q2.
    QuaternionSlerp(result, {q1[1], q1[2], q1[3], q1[0]}, {q2[1], q2[2], q2[3], q2[0]}, t);
    out[0] = result.w;
    out[1] = result.x;
    out[2] = result.y;
    out[3] = result.z;
}

} // namespace Tarsk
