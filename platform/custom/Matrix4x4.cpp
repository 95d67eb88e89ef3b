/*
 * Builds, combines, applies and inverts 4x4 transforms for column vectors, with the translation in
 * the last column. Points, vectors and the inverse use just the top three rows, so these matrices
 * are expected to be affine.
 */
#include "platform/interface/Matrix4x4.h"

#include <cmath>

namespace Platform {

// Scales first, then rotates, then moves. The rotation must be a unit quaternion, or the formula
// adds distortion of its own.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const float x = rotation.X, y = rotation.Y, z = rotation.Z, w = rotation.W;
    const float r[3][3] = {
        {1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
        {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
        {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)},
    };
    const float s[3] = {scale.X, scale.Y, scale.Z};
    Matrix4x4 m;
    for (int row = 0; row < 3; ++row) {
        // Scaling whole columns is what applies the scale before the rotation.
        for (int col = 0; col < 3; ++col) m.M[row][col] = r[row][col] * s[col];
    }
    m.M[0][3] = position.X;
    m.M[1][3] = position.Y;
    m.M[2][3] = position.Z;
    return m;
}

// In a * b, b acts on the point first, so a parent's matrix goes on the left of its child's.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += M[row][k] * o.M[k][col];
            out.M[row][col] = sum;
        }
    }
    return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {M[0][0] * p.X + M[0][1] * p.Y + M[0][2] * p.Z + M[0][3],
            M[1][0] * p.X + M[1][1] * p.Y + M[1][2] * p.Z + M[1][3],
            M[2][0] * p.X + M[2][1] * p.Y + M[2][2] * p.Z + M[2][3]};
}

// Leaves out the translation column, so directions and offsets are turned and scaled but not
// moved.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {M[0][0] * v.X + M[0][1] * v.Y + M[0][2] * v.Z, M[1][0] * v.X + M[1][1] * v.Y + M[1][2] * v.Z,
            M[2][0] * v.X + M[2][1] * v.Y + M[2][2] * v.Z};
}

bool Matrix4x4::TryInverse(Matrix4x4& out) const {
    // Affine only: invert the 3x3 part, then carry the translation through it.
    const double a = M[0][0], b = M[0][1], c = M[0][2];
    const double d = M[1][0], e = M[1][1], f = M[1][2];
    const double g = M[2][0], h = M[2][1], i = M[2][2];
    // Cofactors already in transposed order, so dividing them by the determinant gives the inverse
    // directly.
    const double c00 = e * i - f * h, c01 = c * h - b * i, c02 = b * f - c * e;
    const double c10 = f * g - d * i, c11 = a * i - c * g, c12 = c * d - a * f;
    const double c20 = d * h - e * g, c21 = b * g - a * h, c22 = a * e - b * d;
    const double det = a * c00 + b * c10 + c * c20;
    // Rejects flattened matrices, such as one with a zero scale on an axis, as well as NaN, which
    // the size test alone would let through. On failure out is left untouched.
    if (!std::isfinite(det) || std::abs(det) < 1e-30) return false;
    const double inv[3][3] = {{c00 / det, c01 / det, c02 / det},
                              {c10 / det, c11 / det, c12 / det},
                              {c20 / det, c21 / det, c22 / det}};
    const double t[3] = {M[0][3], M[1][3], M[2][3]};
    Matrix4x4 r;
    for (int row = 0; row < 3; ++row) {
        double translated = 0;
        for (int col = 0; col < 3; ++col) {
            r.M[row][col] = static_cast<float>(inv[row][col]);
            // The inverse move is the negated old one taken through the inverse: scale 2 with move
            // 6 becomes scale 0.5 with move -3, so 5 goes to 16 and back to 5.
            translated -= inv[row][col] * t[col];
        }
        r.M[row][3] = static_cast<float>(translated);
    }
    // Written last, so out may be the very matrix being inverted.
    out = r;
    return true;
}

}  // namespace Platform
