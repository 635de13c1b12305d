#include "runtime/scene/scene_object.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "runtime/scene/rect_transform.h"
#include "runtime/scene/world.h"

namespace Morwick {
namespace {

/// A scale below this counts as 0.
constexpr float TinyScale = 1e-9F;

bool IsFlat(float scale) { return std::abs(scale) < TinyScale; }

/// Divides axis by axis; where the divisor is 0 the answer is that axis of `fallback`.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = IsFlat(divisor[axis]) ? fallback[axis] : value[axis] / divisor[axis];
    return value;
}

Vec3 WrapAngles(Vec3 degrees) { return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)}; }

bool IsAboutZOnly(Vec3 degrees) { return degrees.x == 0 && degrees.y == 0; }

}  // namespace

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Method("SetActive", &SceneObject::SetActive).Method("Destroy", &SceneObject::Destroy);
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& container = parent ? *parent : World::Instance().Top();
    SceneObject& object = container.Adopt(std::make_unique<SceneObject>(std::move(name)));
    object.RefreshActivity();
    return object;
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // First, so that no destructor below finds a sibling that is half gone.
    MarkTreeDestroyed();
    _children.clear();
    _components.clear();
}

std::string SceneObject::Path() const { return Parent() ? Parent()->Path() + "/" + _name : _name; }

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    std::vector<Handle<Component>> affected;
    SpreadActivity(affected);
    for (const auto& handle : affected) {
        if (Component* component = handle.GetInMemory()) component->Refresh();
    }
}

void SceneObject::SpreadActivity(std::vector<Handle<Component>>& affected) {
    const bool active = _activeSelf && !_destroying && _parent != nullptr && _parent->_activeInHierarchy;
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (Component* component : _components) {
        if (!active) component->StopSteps();
        affected.emplace_back(component);
    }
    for (SceneObject* child : _children) child->SpreadActivity(affected);
}

void SceneObject::Destroy() {
    if (_parent == nullptr || IsDestroyed() || std::exchange(_destroying, true)) return;
    RefreshActivity();
    MarkTreeDestroyed();
    std::erase(_parent->_children, this);
    World::Instance().FreeLater(*this);
}

void SceneObject::MarkTreeDestroyed() {
    MarkDestroyed();
    for (Component* component : _components) component->MarkDestroyed();
    for (SceneObject* child : _children) child->MarkTreeDestroyed();
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    _keptAcrossScenes = true;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->InvalidatePose();
    _children.push_back(child.get());
    return *_ownedChildren.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    SceneObject& parent = *std::exchange(_parent, nullptr);
    std::erase(parent._children, this);
    const auto slot = std::ranges::find(parent._ownedChildren, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*slot);
    parent._ownedChildren.erase(slot);
    return self;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    SceneObject& container = parent ? *parent : World::Instance().Top();
    if (IsDestroyed() || _destroying || &container == _parent) return;
    if (!_parent) throw InvalidOperationError("The root of a template can't be moved");
    if (container.IsInside(*this)) throw ArgumentError("An object can't be put inside itself", "parent");
    if (container.IsDestroyed()) return Destroy();

    const Vec3 position = Position();
    const Vec3 angles = Euler();
    const Vec3 scale = WorldScale();
    container.Adopt(Detach());

    const Vec3 parentScale = container.WorldScale();
    if (keep == Keep::WorldPose && !IsFlat(parentScale.x) && !IsFlat(parentScale.y)) {
        if (_rect) _rect->SetSize(_rect->Size());
        SetLocalScale(Divide(scale, parentScale, _localScale));
        SetEuler(angles);
        SetPosition(position);
    } else if (_rect) {
        _rect->Place();
    }
    RefreshActivity();
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw ArgumentError(fmt::format("{} has no child {}", Path(), index), "index");
    return *_children[static_cast<std::size_t>(index)];
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    if (path.empty()) return const_cast<SceneObject*>(this);
    const std::string_view name = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    if (name == ".") return FindChild(rest);
    if (name == "..") return _parent ? _parent->FindChild(rest) : nullptr;
    const auto child = std::ranges::find(_children, name, &SceneObject::_name);
    return child == _children.end() ? nullptr : (*child)->FindChild(rest);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsInside(ancestor));
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (_parent == nullptr || std::erase(_parent->_children, this) == 0) return;
    _parent->_children.insert(_parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount()), this);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void SceneObject::DestroyChildren() {
    for (SceneObject* child : std::vector(_children)) child->Destroy();
}

void SceneObject::InvalidatePose() {
    // What lies below a stale object is stale already.
    if (std::exchange(_poseStale, true)) return;
    _changed = true;
    for (SceneObject* child : _children) child->InvalidatePose();
}

void SceneObject::ClearChanged() {
    LocalToWorld();
    _changed = false;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) InvalidatePose();
    if (_rect) _rect->FollowObject();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation) return;
    _localRotation = glm::normalize(rotation);
    _localEuler = ToEuler(_localRotation);
    InvalidatePose();
}

void SceneObject::SetLocalEuler(Vec3 degrees) {
    degrees = WrapAngles(degrees);
    if (std::exchange(_localEuler, degrees) == degrees) return;
    _localRotation = FromEuler(degrees);
    InvalidatePose();
}

void SceneObject::SetPosition(Vec3 position) {
    if (!Parent()) return SetLocalPosition(position);
    Vec3 local = _parent->ToLocal(position);
    const Vec3 parentScale = _parent->WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
        if (IsFlat(parentScale[axis])) local[axis] = _localPosition[axis];
    }
    SetLocalPosition(local);
}

Quat SceneObject::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::Euler() const {
    const Vec3 outer = _parent ? _parent->Euler() : Vec3(0);
    if (outer == Vec3(0)) return _localEuler;
    return IsAboutZOnly(outer) && IsAboutZOnly(_localEuler) ? WrapAngles(outer + _localEuler) : ToEuler(Rotation());
}

void SceneObject::SetEuler(Vec3 degrees) {
    const Vec3 outer = _parent ? _parent->Euler() : Vec3(0);
    if (outer == Vec3(0) || (IsAboutZOnly(outer) && IsAboutZOnly(degrees))) return SetLocalEuler(degrees - outer);
    SetRotation(FromEuler(degrees));
}

Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

const Mat4& SceneObject::LocalToWorld() const {
    if (std::exchange(_poseStale, false)) {
        Mat4 local = glm::mat4_cast(_localRotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
        local[3] = Vec4(_localPosition, 1);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    }
    return _localToWorld;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return Divide(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, Vec3(0));
}

RectTransform& SceneObject::GetRect() const {
    if (!_rect) ThrowMissingComponent(typeid(RectTransform));
    return *_rect;
}

Component& SceneObject::Attach(const TypeInfo& type) {
    std::unique_ptr<Tracked> created = type.createTracked ? type.createTracked() : nullptr;
    if (!dynamic_cast<Component*>(created.get())) {
        throw FormatError(fmt::format("{} is not a component that can be created", type.name));
    }
    Component& component = *_ownedComponents.emplace_back(static_cast<Component*>(created.release()));
    component._object = this;
    component._type = &type;
    _components.push_back(&component);
    if (auto* rect = dynamic_cast<RectTransform*>(&component)) _rect = rect;
    return component;
}

Component& SceneObject::Add(const TypeInfo& type) {
    Component& component = Attach(type);
    if (&component == _rect) {
        _rect->FollowObject();
        _rect->Place();
    }
    if (auto* placed = dynamic_cast<IPlacesItself*>(&component)) placed->PlaceItself();
    component.Refresh();
    return component;
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw MissingObjectError(fmt::format("{} has no {}", Path(), NameOfType(type)));
}

}  // namespace Morwick
