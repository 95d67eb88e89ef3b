#pragma once

#include "platform/interface/Quaternion.h"
#include "platform/interface/Vector3.h"

namespace Platform {

// An affine transform in column-vector form, M[row][column]: what a transform's
// local values compose into on the way from an object up to the world.
struct Matrix4x4 {
    float M[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // False when the matrix is singular (a zero scale somewhere); `out` is then untouched.
    bool TryInverse(Matrix4x4& out) const;
};

}  // namespace Platform
