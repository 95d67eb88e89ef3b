/*
 * Builds rotations from Euler angles or an axis and turns them back into angles, inverses and
 * rotated vectors. Angles are given and returned in degrees, and the angle conversions compute in
 * double before narrowing to float. Euler and EulerAngles rely on the same order, Ry * Rx * Rz, so
 * one cannot change without the other. An axis or quaternion of length zero gives Identity instead
 * of a division by zero.
 */
#include "platform/interface/Quaternion.h"

#include <cmath>

namespace Platform {
namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

float Wrap360(double degrees) {
    double d = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -450 gives -90 here, which becomes 270.
    if (d < 0) d += 360.0;
    // fmod of a value just below 0 can round up to exactly 360 in float.
    float f = static_cast<float>(d);
    return f >= 360.0f ? 0.0f : f;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    double hx = xDegrees * kDegToRad * 0.5, hy = yDegrees * kDegToRad * 0.5, hz = zDegrees * kDegToRad * 0.5;
    Quaternion qx(static_cast<float>(std::sin(hx)), 0, 0, static_cast<float>(std::cos(hx)));
    Quaternion qy(0, static_cast<float>(std::sin(hy)), 0, static_cast<float>(std::cos(hy)));
    Quaternion qz(0, 0, static_cast<float>(std::sin(hz)), static_cast<float>(std::cos(hz)));
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    double length = std::sqrt(static_cast<double>(axis.SqrMagnitude()));
    if (length == 0) return Identity();
    double half = degrees * kDegToRad * 0.5;
    // Dividing by the length normalises the axis, so it may have any length but zero.
    double s = std::sin(half) / length;
    return {static_cast<float>(axis.X * s), static_cast<float>(axis.Y * s), static_cast<float>(axis.Z * s),
            static_cast<float>(std::cos(half))};
}

Vector3 Quaternion::EulerAngles() const {
    // Rotation matrix of R = Ry * Rx * Rz; its elements give the angles back.
    double x = X, y = Y, z = Z, w = W;
    double r02 = 2 * (x * z + y * w), r12 = 2 * (y * z - x * w), r22 = 1 - 2 * (x * x + y * y);
    double r10 = 2 * (x * y + z * w), r11 = 1 - 2 * (x * x + z * z);
    double r00 = 1 - 2 * (y * y + z * z), r20 = 2 * (x * z - y * w);
    double sx = -r12;
    // Rounding can push the sine just past 1, where asin would give NaN.
    if (sx > 1) sx = 1;
    if (sx < -1) sx = -1;
    double ax = std::asin(sx), ay, az;
    if (std::abs(sx) < 0.9999999) {
        ay = std::atan2(r02, r22);
        az = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: only y+z (or y-z) is defined; put it all on y.
        ay = std::atan2(-r20, r00);
        az = 0;
    }
    return {Wrap360(ax * kRadToDeg), Wrap360(ay * kRadToDeg), Wrap360(az * kRadToDeg)};
}

Quaternion Quaternion::Inverse() const {
    // Dividing by the squared length makes this the true inverse for non-unit quaternions too.
    float n = X * X + Y * Y + Z * Z + W * W;
    if (n == 0) return Identity();
    return {-X / n, -Y / n, -Z / n, W / n};
}

Quaternion Quaternion::Normalized() const {
    float n = std::sqrt(X * X + Y * Y + Z * Z + W * W);
    if (n == 0) return Identity();
    return {X / n, Y / n, Z / n, W / n};
}

// Rotates without building a matrix; the shortcut holds only for unit quaternions.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 q(X, Y, Z);
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * W + Vector3::Cross(q, t);
}

}  // namespace Platform
