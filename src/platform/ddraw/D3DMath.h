/** @file D3DMath.h The Direct3D utility mathematics: row-vector 4 x 4 matrices, vectors, planes and quaternions. */
#pragma once

namespace Tarsk {

/// Row-major, m[row][column]; a point is a row vector multiplied from the left, so the
/// translation is row 3 and a × b applies a first. The same 16 floats load into OpenGL.
struct D3DMatrix {
    float m[4][4];
};

struct D3DVector3 {
    float x, y, z;
};

/// a·x + b·y + c·z + d = 0.
struct D3DPlane {
    float a, b, c, d;
};

/// Stored x, y, z, w.
struct D3DQuaternion {
    float x, y, z, w;
};

/// out may be a or b.
void MatrixMultiply(D3DMatrix& out, const D3DMatrix& a, const D3DMatrix& b);
void MatrixMultiplyTranspose(D3DMatrix& out, const D3DMatrix& a, const D3DMatrix& b);
/// out may be m.
void MatrixTranspose(D3DMatrix& out, const D3DMatrix& m);
void MatrixRotationX(D3DMatrix& out, float angle);
void MatrixRotationY(D3DMatrix& out, float angle);
void MatrixRotationZ(D3DMatrix& out, float angle);
/// Roll about z, then pitch about x, then yaw about y.
void MatrixRotationYawPitchRoll(D3DMatrix& out, float yaw, float pitch, float roll);
/// Left-handed: the view looks along +z.
void MatrixLookAtLH(D3DMatrix& out, const D3DVector3& eye, const D3DVector3& at, const D3DVector3& up);
void MatrixPerspectiveOffCenterLH(D3DMatrix& out, float left, float right, float bottom, float top, float zNear,
                                  float zFar);
void MatrixPerspectiveFovLH(D3DMatrix& out, float fovY, float aspect, float zNear, float zFar);
void MatrixReflect(D3DMatrix& out, const D3DPlane& plane);

/// A zero vector stays as it is.
void Vec3Normalize(D3DVector3& out, const D3DVector3& v);
/// Unchanged unless the length is above 0.
void QuaternionNormalize(D3DQuaternion& out, const D3DQuaternion& q);
/// Divides by the length of the normal; unchanged when that is 0.
void PlaneNormalize(D3DPlane& out, const D3DPlane& p);
void QuaternionFromRotationMatrix(D3DQuaternion& out, const D3DMatrix& m);
/// Takes the shorter way round: with a negative dot product q2 counts negated.
void QuaternionSlerp(D3DQuaternion& out, const D3DQuaternion& q1, const D3DQuaternion& q2, float t);
/// The same on quaternions stored w, x, y, z (four floats each).
void QuaternionSlerpWXYZ(float out[4], const float q1[4], const float q2[4], float t);

} // namespace Tarsk
