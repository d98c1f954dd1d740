#pragma once

#include <array>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
};

// A 4x4 matrix acting on column vectors (p' = M * p). Stored column by column.
struct Matrix4x4 {
    std::array<float, 16> m{};

    static Matrix4x4 Identity();
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Right-handed projections that look down -Z and map the view volume to [-1, 1] on every axis.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                                  float farPlane);
    // A 2D affine transform: scale, then rotate by `degrees` about +Z, then translate.
    static Matrix4x4 Affine2D(Vector2 position, float degrees, Vector2 scale);

    float operator()(int row, int column) const { return m[column * 4 + row]; }
    float& operator()(int row, int column) { return m[column * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& other) const;
    Vector4 operator*(Vector4 v) const;
    bool operator==(const Matrix4x4&) const = default;

    // Full transform of a point with the divide by w (for projections).
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform of a point (ignores the last row).
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    Vector3 MultiplyVector(Vector3 vector) const;

    // The inverse; a singular matrix yields the zero matrix (check with IsInvertible first).
    Matrix4x4 Inverse() const;
    bool IsInvertible() const;
    float Determinant() const;
    Matrix4x4 Transposed() const;
};

}  // namespace engine
