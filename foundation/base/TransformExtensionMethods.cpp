#include "foundation/base/TransformExtensionMethods.h"

#include <functional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace foundation {

using engine::Transform;
using engine::Vector3;

namespace {

Vector3 WithX(Vector3 v, float x) {
    return {x, v.y, v.z};
}
Vector3 WithY(Vector3 v, float y) {
    return {v.x, y, v.z};
}
Vector3 WithZ(Vector3 v, float z) {
    return {v.x, v.y, z};
}

Transform* FindActiveDepthFirst(Transform& at, const std::function<bool(const std::string&)>& matches) {
    if (matches(at.sceneObject()->name())) return &at;
    for (Transform* child : at.children()) {
        if (!child->sceneObject()->activeInHierarchy()) continue;
        if (Transform* found = FindActiveDepthFirst(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

void TransformExtensionMethods::SetPositionX(Transform& t, float x) {
    t.SetPosition(WithX(t.position(), x));
}
void TransformExtensionMethods::SetPositionY(Transform& t, float y) {
    t.SetPosition(WithY(t.position(), y));
}
void TransformExtensionMethods::SetPositionZ(Transform& t, float z) {
    t.SetPosition(WithZ(t.position(), z));
}

void TransformExtensionMethods::SetLocalPositionX(Transform& t, float x) {
    t.SetLocalPosition(WithX(t.localPosition(), x));
}
void TransformExtensionMethods::SetLocalPositionY(Transform& t, float y) {
    t.SetLocalPosition(WithY(t.localPosition(), y));
}
void TransformExtensionMethods::SetLocalPositionZ(Transform& t, float z) {
    t.SetLocalPosition(WithZ(t.localPosition(), z));
}

void TransformExtensionMethods::SetLocalScaleX(Transform& t, float x) {
    t.SetLocalScale(WithX(t.localScale(), x));
}
void TransformExtensionMethods::SetLocalScaleY(Transform& t, float y) {
    t.SetLocalScale(WithY(t.localScale(), y));
}
void TransformExtensionMethods::SetLocalScaleZ(Transform& t, float z) {
    t.SetLocalScale(WithZ(t.localScale(), z));
}

void TransformExtensionMethods::SetEulerAngleX(Transform& t, float x) {
    t.SetEulerAngles(WithX(t.eulerAngles(), x));
}
void TransformExtensionMethods::SetEulerAngleY(Transform& t, float y) {
    t.SetEulerAngles(WithY(t.eulerAngles(), y));
}
void TransformExtensionMethods::SetEulerAngleZ(Transform& t, float z) {
    t.SetEulerAngles(WithZ(t.eulerAngles(), z));
}

void TransformExtensionMethods::SetLocalEulerAngleX(Transform& t, float x) {
    t.SetLocalEulerAngles(WithX(t.localEulerAngles(), x));
}
void TransformExtensionMethods::SetLocalEulerAngleY(Transform& t, float y) {
    t.SetLocalEulerAngles(WithY(t.localEulerAngles(), y));
}
void TransformExtensionMethods::SetLocalEulerAngleZ(Transform& t, float z) {
    t.SetLocalEulerAngles(WithZ(t.localEulerAngles(), z));
}

void TransformExtensionMethods::SetUniformLocalScale(Transform& t, float uniformScale) {
    t.SetLocalScale({uniformScale, uniformScale, uniformScale});
}

void TransformExtensionMethods::ResetLocal(Transform& t) {
    t.SetLocalPosition(Vector3::Zero());
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalScale(Vector3::One());
}

Transform* TransformExtensionMethods::FindOrCreate(Transform& t, const std::string& name) {
    if (Transform* found = t.Find(name)) return found;
    Transform* child = engine::SceneObject::Create(name)->transform();
    child->SetParent(&t, true);
    ResetLocal(*child);
    return child;
}

Transform* TransformExtensionMethods::FindInAllChild(Transform& t, const std::string& name) {
    return FindActiveDepthFirst(t, [&](const std::string& candidate) { return candidate == name; });
}

Transform* TransformExtensionMethods::FindInAllChildFuzzy(Transform& t, const std::string& name) {
    return FindActiveDepthFirst(
        t, [&](const std::string& candidate) { return candidate.find(name) != std::string::npos; });
}

void TransformExtensionMethods::DestroyAllChildren(Transform& t) {
    const std::vector<Transform*> children = t.children();  // a snapshot, in case the list changes
    for (Transform* child : children) engine::Destroy(child->sceneObject());
}

engine::Vector2 TransformExtensionMethods::ScreenPos(const Transform& t) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogError("ScreenPos of " + t.sceneObject()->ToString() + ": there is no main camera");
        return {};
    }
    const Vector3 screen = camera->WorldToScreenPoint(t.position());
    return {screen.x, screen.y};
}

engine::Vector2 TransformExtensionMethods::ScreenPosRate(const Transform& t) {
    const engine::Vector2 pixels = ScreenPos(t);
    return {pixels.x / static_cast<float>(engine::Screen::width()),
            pixels.y / static_cast<float>(engine::Screen::height())};
}

Vector3 TransformExtensionMethods::CounteractLocalScale(Transform& t) {
    t.SetLocalScale(CounteractLocalScaleRecursion(t, Vector3::One()));
    return t.localScale();
}

Vector3 TransformExtensionMethods::CounteractLocalScaleRecursion(const Transform& t, Vector3 scale) {
    for (const Transform* ancestor = t.parent(); ancestor; ancestor = ancestor->parent()) {
        const Vector3 s = ancestor->localScale();
        scale = {scale.x / s.x, scale.y / s.y, scale.z / s.z};
    }
    return scale;
}

}  // namespace foundation
