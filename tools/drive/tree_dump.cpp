/*
 * Prints a scene tree as text, one line for each object and indented by depth. Dump writes the
 * name, the place from PlaceOf, the components and a label's text, then goes on to the children.
 * PlaceOf boxes the points that OutlineOf gives, in screen pixels.
 */
#include "drive/tree_dump.h"

#include "runtime/graphics/sprite_renderer.h"
#include "runtime/scene/rect_transform.h"
#include "runtime/scene/scenes.h"
#include "runtime/text/label.h"
#include "runtime/ui/canvas.h"

namespace Morwick::Drive {

namespace {

std::vector<Vec3> OutlineOf(const SceneObject& object) {
    if (const RectTransform* rect = object.FindRect()) {
        const auto corners = rect->WorldCorners();
        return {corners.begin(), corners.end()};
    }
    if (const auto* sprite = object.Find<SpriteRenderer>()) {
        // Two opposite corners are enough, as PlaceOf only needs the extremes.
        return {Vec3(sprite->Bounds().Min(), 0), Vec3(sprite->Bounds().Max(), 0)};
    }
    return {object.Position()};
}

std::string PlaceOf(const SceneObject& object) {
    // Starts inside out, so that the first corner sets both ends.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vec3 corner : OutlineOf(object)) {
        min = glm::min(min, Canvases::WorldToScreen(object, corner));
        max = glm::max(max, Canvases::WorldToScreen(object, corner));
    }
    const Rect box = Rect::Between(min, max);
    // A lone point has no size: "@640,360" instead of "@640,360 120x80".
    const std::string size = min == max ? "" : fmt::format(" {:.0f}x{:.0f}", box.width, box.height);
    return fmt::format("@{:.0f},{:.0f}{}", box.Center().x, box.Center().y, size);
}

void Dump(const SceneObject& object, int depth, std::string& lines) {
    lines += std::string(2 * static_cast<std::size_t>(depth), ' ') + object.Name();
    // The children of an inactive object aren't printed either.
    if (!object.IsActiveSelf()) {
        lines += " (off)\n";
        return;
    }
    lines += " " + PlaceOf(object);
    for (const Component* component : object.Components()) {
        if (component == object.FindRect()) continue;
        lines += fmt::format(" [{}{}]", component->GetType().ShortName(), component->IsEnabled() ? "" : " off");
    }
    // JSON escapes line breaks and quotes, so a label's text stays on its line.
    if (const auto* label = object.Find<Label>()) lines += " " + Data(label->Text()).ToJson();
    lines += '\n';
    for (const SceneObject* child : object.Children()) Dump(*child, depth + 1, lines);
}

}  // namespace

std::string DumpTree(const SceneObject& root) {
    std::string lines;
    // The top object itself isn't printed; its children start at depth 0.
    if (&root != &Scenes::Top()) {
        Dump(root, 0, lines);
    } else {
        for (const SceneObject* child : root.Children()) Dump(*child, 0, lines);
    }
    return lines;
}

}  // namespace Morwick::Drive
