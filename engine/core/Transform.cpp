/*
 * Computes world values from local ones by walking up the parents on each call, and forwards
 * hierarchy calls to the owning GameObject. Nothing is cached, so a change to a parent shows in
 * its children at the next query, at a cost that grows with depth. World setters convert the value
 * into the parent's space and store only the local result. Rect transforms take part in the same
 * maths because LocalPosition and SetLocalPosition hand over to their layout.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine {
namespace {

// A zero scale flattens its axis and has no inverse; answering 0 keeps infinities and NaN out of
// the converted points.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 DivideScale(Vector3 value, Vector3 by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

}  // namespace

Vector3 Transform::LocalPosition() const {
    // LocalPosition is not virtual, so this flag picks the layout version. The cast relies on
    // RectTransform's constructor passing true for it.
    if (isRect_)
        return static_cast<const RectTransform*>(this)->LayoutLocalPosition();
    return localPosition_;
}

void Transform::SetLocalPosition(Vector3 position) {
    if (isRect_) {
        static_cast<RectTransform*>(this)->SetLayoutLocalPosition(position);
        return;
    }
    localPosition_ = position;
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // Rotation multiplies parent by local, so the parent's part is removed from the left: under a
    // parent turned 90 degrees, a world turn of 120 about the same axis stores 30.
    localRotation_ = parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // The order is scale, rotate, then move: without rotation, x = 1 at scale 2 and position 5
    // gives 7.
    Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, localPoint) + LocalPosition();
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Transform* parent = Parent();
    Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    // Undoes TransformPoint in reverse, after the parents have been undone: 7 minus position 5,
    // divided by scale 2, is 1 again.
    return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - LocalPosition()), localScale_);
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(Rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    // Subtracting the transformed origin cancels the positions along the chain and leaves rotation
    // and scale.
    return TransformPoint(localVector) - TransformPoint(Vector3::Zero());
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    // The offset is in world units for both spaces: a Self offset of 3 is turned but not scaled,
    // so it moves 3 even under a parent of scale 2.
    SetPosition(Position() + (relativeTo == Space::Self ? Rotation() * offset : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left, as below, about
        // the world's. Normalizing stops rounding errors from building up over many small turns.
        localRotation_ = (localRotation_ * turn).Normalized();
    } else {
        SetRotation((turn * Rotation()).Normalized());
    }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 forward = worldTarget - Position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is kept.
    if (forward.SqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GetGameObject().SetParent(parent != nullptr ? &parent->GetGameObject() : nullptr, worldPositionStays);
}

Transform& Transform::Root() {
    return GetGameObject().Root().GetTransform();
}

int Transform::ChildCount() const {
    return GetGameObject().ChildCount();
}

Transform* Transform::GetChild(int index) const {
    GameObject* child = GetGameObject().GetChild(index);
    return child != nullptr ? &child->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view name) const {
    GameObject* child = GetGameObject().FindChild(name);
    return child != nullptr ? &child->GetTransform() : nullptr;
}

int Transform::SiblingIndex() const {
    return GetGameObject().SiblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    GetGameObject().SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() {
    GetGameObject().SetAsFirstSibling();
}
void Transform::SetAsLastSibling() {
    GetGameObject().SetAsLastSibling();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return GetGameObject().IsChildOf(ancestor.GetGameObject());
}

}  // namespace engine
