#include "runtime/scene/template.h"

#include <algorithm>
#include <array>

#include "runtime/scene/rect_transform.h"
#include "runtime/scene/world.h"

namespace Morwick {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

const AnchorPreset& PresetNamed(std::string_view name) {
    static const auto presets = std::to_array<AnchorPreset>({
        {"center", {0.5, 0.5}, {0.5, 0.5}},
        {"left", {0, 0.5}, {0, 0.5}},
        {"right", {1, 0.5}, {1, 0.5}},
        {"top", {0.5, 1}, {0.5, 1}},
        {"bottom", {0.5, 0}, {0.5, 0}},
        {"top-left", {0, 1}, {0, 1}},
        {"top-right", {1, 1}, {1, 1}},
        {"bottom-left", {0, 0}, {0, 0}},
        {"bottom-right", {1, 0}, {1, 0}},
        {"stretch", {0, 0}, {1, 1}},
        {"stretch-top", {0, 1}, {1, 1}},
        {"stretch-bottom", {0, 0}, {1, 0}},
        {"stretch-left", {0, 0}, {0, 1}},
        {"stretch-right", {1, 0}, {1, 1}},
        {"stretch-x", {0, 0.5}, {1, 0.5}},
        {"stretch-y", {0.5, 0}, {0.5, 1}},
    });
    const auto* found = std::ranges::find(presets, name, &AnchorPreset::name);
    if (found == presets.end()) throw FormatError(fmt::format("there is no anchor \"{}\"", name));
    return *found;
}

void ReadRect(const Data& data, RectTransform& rect) {
    TypeOf<RectTransform>().Read(data, &rect, {}, "anchor");
    if (const Data* anchor = data.Find("anchor")) {
        const AnchorPreset& preset = PresetNamed(anchor->AsString());
        rect.SetAnchors(preset.min, preset.max);
    }
    if (!data.Find("size")) {
        const Vec2 span = rect.AnchorMax() - rect.AnchorMin();
        rect.SetSizeDelta(rect.SizeDelta() * Vec2(span.x == 0, span.y == 0));
    }
}

/// Runs `read`, and puts the object's path in front of its error.
void ReadAt(const SceneObject& object, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        throw FormatError(fmt::format("{}: {}", object.Path(), error.what()));
    }
}

std::unique_ptr<SceneObject> NamedAfter(const Data& object) {
    const Data* name = object.Find("name");
    return std::make_unique<SceneObject>(name ? FromData<std::string>(*name) : "Object");
}

}  // namespace

std::unique_ptr<SceneObject> TreeBuilder::BuildObject(const Data& object) {
    auto root = NamedAfter(object);
    TreeBuilder builder;
    builder.Fill(*root, object);
    builder.ReadFields();
    return root;
}

std::unique_ptr<SceneObject> TreeBuilder::BuildScene(const Data& scene) {
    auto holder = std::make_unique<SceneObject>("");
    holder->_holdsRoots = true;
    TreeBuilder builder;
    for (const Data& object : scene.At("objects").AsList()) builder.AddChild(*holder, object);
    builder.ReadFields();
    return holder;
}

void TreeBuilder::AddChild(SceneObject& parent, const Data& data) { Fill(parent.Adopt(NamedAfter(data)), data); }

const Data::List* TreeBuilder::ReadMembers(SceneObject& object, const Data& data) {
    const Data::List* children = nullptr;
    for (const auto& [key, value] : data.AsMap()) {
        if (key == "active") {
            object._activeSelf = value.AsBool();
        } else if (key == "tag") {
            ReadValue(value, object._tag);
        } else if (key == "position") {
            ReadValue(value, object._localPosition);
        } else if (key == "scale") {
            ReadValue(value, object._localScale);
        } else if (key == "rotation") {
            object.SetLocalEuler(value.IsNumber() ? Vec3(0, 0, value.AsFloat()) : FromData<Vec3>(value));
        } else if (key == "children") {
            if (!value.IsNull()) children = &value.AsList();
        } else if (key != "name" && key != "rect" && key != "components") {
            throw FormatError(fmt::format("an object has no member \"{}\"", key));
        }
    }
    return children;
}

void TreeBuilder::Fill(SceneObject& object, const Data& data) {
    const Data::List* children = nullptr;
    ReadAt(object, [&] {
        children = ReadMembers(object, data);
        if (const Data* rect = data.Find("rect")) {
            object.Attach(TypeOf<RectTransform>());
            object._rect->_anchoredPosition = object._localPosition;
            ReadRect(*rect, *object._rect);
            object._rect->Place();
        }
        if (const Data* components = data.Find("components"); components && !components->IsNull()) {
            for (const Data& component : components->AsList()) AddComponent(object, component);
        }
    });
    if (!children) return;
    for (const Data& child : *children) AddChild(object, child);
}

void TreeBuilder::AddComponent(SceneObject& object, const Data& data) {
    if (!data.IsString() && data.AsMap().size() != 1) throw FormatError("a component is one class with its fields");
    const std::string& name = data.IsString() ? data.AsString() : data.AsMap().front().first;
    const TypeInfo* type = TypeRegistry::Instance().Find(name);
    if (!type) throw FormatError(fmt::format("there is no class \"{}\"", name));
    Component& component = object.Attach(*type);
    if (data.IsMap()) _unread.push_back({&component, &data.AsMap().front().second});
}

void TreeBuilder::ReadFields() const {
    for (const UnreadComponent& unread : _unread) {
        Component& component = *unread.component;
        ReadAt(component.Object(), [&] {
            component.GetType().Read(*unread.fields, dynamic_cast<void*>(&component), {.origin = &component.Object()});
        });
    }
}

std::unique_ptr<SceneObject> TreeBuilder::CopyShape(const SceneObject& original, CopyContext& context) {
    auto copy = std::make_unique<SceneObject>(original._name);
    context.copies[&original] = copy.get();
    copy->_tag = original._tag;
    copy->_activeSelf = original._activeSelf;
    copy->_localPosition = original._localPosition;
    copy->_localScale = original._localScale;
    copy->_localEuler = original._localEuler;
    copy->_localRotation = original._localRotation;
    for (const Component* component : original._components)
        context.copies[component] = &copy->Attach(component->GetType());
    for (const SceneObject* child : original._children) copy->Adopt(CopyShape(*child, context));
    return copy;
}

void TreeBuilder::CopyFields(const SceneObject& original, const CopyContext& context) {
    for (Component* component : original._components) {
        component->GetType().Copy(dynamic_cast<void*>(component), dynamic_cast<void*>(context.Remap(component)),
                                  context);
    }
    for (const SceneObject* child : original._children) CopyFields(*child, context);
}

void TreeBuilder::Place(SceneObject& object) {
    // A rectangle places those below it, so only the topmost of a run needs telling.
    const bool followsParent = object.Parent() != nullptr && object.Parent()->_rect != nullptr;
    if (object._rect && !followsParent) object._rect->Place();
    for (const auto& placed : object.FindAll<IPlacesItself>()) RunGuarded(object._name, [&] { placed->PlaceItself(); });
    for (SceneObject* child : object._children) Place(*child);
}

SceneObject& TreeBuilder::Instantiate(const SceneObject& original, const Placement& placement) {
    CopyContext context;
    auto shape = CopyShape(original, context);
    CopyFields(original, context);

    SceneObject& top = World::Instance().Top();
    SceneObject& parent = placement.parent ? *placement.parent : top;
    const bool keepsWorldPose = placement.keep == Keep::WorldPose;
    SceneObject& copy = (keepsWorldPose ? top : parent).Adopt(std::move(shape));
    if (copy._rect) copy._rect->Place();
    if (keepsWorldPose) {
        // Held inactive while it is moved, so that no callback sees it half placed.
        const bool active = std::exchange(copy._activeSelf, false);
        copy.SetLocalScale(original.WorldScale());
        copy.SetEuler(original.Euler());
        copy.SetPosition(original.Position());
        copy.SetParent(&parent);
        copy._activeSelf = active;
    }
    if (placement.worldPosition) copy.SetPosition(*placement.worldPosition);
    Place(copy);
    copy.RefreshActivity();
    return copy;
}

Template::Template(const Data& object) : _root(TreeBuilder::BuildObject(object)) {}

SceneObject& Instantiate(const SceneObject& original, const Placement& placement) {
    return TreeBuilder::Instantiate(original, placement);
}

SceneObject& Instantiate(const Asset<Template>& original, const Placement& placement) {
    if (!original) throw MissingObjectError("The template to instantiate is not set");
    return Instantiate(original->Root(), placement);
}

}  // namespace Morwick
