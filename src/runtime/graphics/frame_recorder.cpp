/*
 * Turns the active scene into an ordered set of passes, one for each camera by depth and a last
 * one for overlays, each holding a draw list. `Record` drives it: `Collect` walks the objects into
 * sorted items, `Draw` plays them into each list, `FindFirstShown` finds where visible drawing can
 * start, and `ListPieces` hashes the result. The hashes and the texture list stay in the members
 * until the next recording. `Pictures` captures the texture revisions of one frame, and
 * `ChangesSince` later takes them to find the screen areas whose texels have changed.
 */
#include "runtime/graphics/frame_recorder.h"

#include <algorithm>

#include "runtime/core/screen.h"
#include "runtime/graphics/camera.h"
#include "runtime/graphics/command_list.h"
#include "runtime/graphics/fingerprint.h"
#include "runtime/scene/scenes.h"

namespace Morwick {
namespace {

Rect WholeScreen() { return Rect::Between({0, 0}, Screen::Size()); }

/// A rectangle of a pass's upright view in screen pixels.
Rect OnScreen(const FrameRecorder::Pass& pass, Rect inView) {
    // A view 10 by 5 with its minimum at (0, 0), shown in an area of 1000 by 500, has a scale of
    // 100, so a rectangle from (1, 1) to (2, 2) lands 100 to 200 pixels from the area's minimum.
    const Rect view = pass.list.View();
    const Vec2 scale = pass.area.Size() / view.Size();
    return Rect::Between(pass.area.Min() + (inView.Min() - view.Min()) * scale,
                         pass.area.Min() + (inView.Max() - view.Min()) * scale);
}

}  // namespace

void FrameRecorder::Record() {
    // Taking the meshes out leaves the member empty, so each mesh lasts for one recording. Items
    // keep pointers into this local vector, so it has to outlive every `Draw` below.
    const std::vector<LooseMesh> looseMeshes = std::exchange(_looseMeshes, {});
    std::vector<Item> items;
    _cameras.clear();
    for (const SceneObject* root : Scenes::Top().Children()) Collect(*root, items);
    // Loose meshes go in after the scene's items, so with the stable sort they come later among
    // equal keys.
    for (const LooseMesh& mesh : looseMeshes) items.push_back({.key = {.nearness = -mesh.toWorld[3].z}, .mesh = &mesh});
    if (!std::ranges::is_sorted(items, {}, &Item::key)) std::ranges::stable_sort(items, {}, &Item::key);
    std::ranges::stable_sort(_cameras, {}, &Camera::Depth);

    // Two cameras give three passes. Passes that remain from the last recording are reused, which
    // is why area, clear and list are all set again for each.
    _passes.resize(_cameras.size() + 1);
    for (std::size_t index = 0; index < _cameras.size(); ++index) {
        const Camera& camera = *_cameras[index];
        Pass& pass = _passes[index];
        pass.area = camera.PixelRect();
        pass.clear.reset();
        if (camera.GetClear() == CameraClear::Color) pass.clear = camera.Background().WithAlpha(1);
        pass.list.Begin(camera.View(), pass.area.Size(), camera.Angle());
        Draw(items, &camera, pass.list);
        for (const auto& commands : camera.Commands()) commands->AddTo(pass.list);
    }

    Pass& overlays = _passes.back();
    overlays.area = WholeScreen();
    overlays.clear.reset();
    // The view is the screen's own rectangle, so one unit is one pixel and overlays need no
    // scaling.
    overlays.list.Begin(overlays.area, overlays.area.Size());
    Draw(items, nullptr, overlays.list);
    // This has to come before `ListPieces`, which reads `_coversScreen`.
    FindFirstShown();
    ListPieces();
}

// The casts run once for each component type, and the answer is cached under the type's address.
// `None` is cached too, so components that draw nothing cost one lookup.
FrameRecorder::Role FrameRecorder::RoleOf(Component& component) {
    const auto [entry, isNew] = _roles.try_emplace(&component.GetType(), Role::None);
    if (isNew) {
        if (dynamic_cast<Camera*>(&component)) entry->second = Role::Camera;
        if (dynamic_cast<SortingGroup*>(&component)) entry->second = Role::Group;
        if (dynamic_cast<Renderer*>(&component)) entry->second = Role::Renderer;
    }
    return entry->second;
}

// An inactive object ends the walk for its whole subtree. Parents add their items before their
// children, which decides the order among equal keys.
void FrameRecorder::Collect(const SceneObject& object, std::vector<Item>& items) {
    if (!object.IsActiveInHierarchy()) return;
    // An index rather than an iterator, since the pushes below may reallocate the vector.
    const std::size_t first = items.size();
    std::optional<SortKey> group;
    for (Component* component : object.Components()) {
        const Role role = RoleOf(*component);
        if (role == Role::None || !component->IsActiveAndEnabled()) continue;
        if (role == Role::Camera) {
            _cameras.push_back(static_cast<Camera*>(component));
            continue;
        }
        RunGuarded(object.Name(), [&] {
            const SortKey key = static_cast<Sorted*>(component)->GetSortKey();
            if (role == Role::Group) group = key;
            if (role == Role::Renderer) items.push_back({.key = key, .renderer = static_cast<Renderer*>(component)});
        });
    }
    for (const SceneObject* child : object.Children()) Collect(*child, items);
    // With a group, everything added since `first` folds into one item: 4 items on entry and 7 now
    // become 5, the last holding three members. Groups further down have already folded themselves
    // in the recursion, so they count as single members here.
    if (!group) return;

    const auto start = items.begin() + static_cast<std::ptrdiff_t>(first);
    std::vector<Item> members(std::make_move_iterator(start), std::make_move_iterator(items.end()));
    items.erase(start, items.end());
    std::ranges::stable_sort(members, {}, &Item::key);
    items.push_back({.key = *group, .members = std::move(members)});
}

// A null camera means the overlay pass: only overlay renderers draw there, and loose meshes are
// skipped. Members of a group are drawn by recursion at the group's place, so nothing from outside
// comes between them.
void FrameRecorder::Draw(const std::vector<Item>& items, const Camera* camera, DrawList& list) {
    for (const Item& item : items) {
        if (Renderer* renderer = item.renderer) {
            RunGuarded(renderer->Object().Name(), [&] {
                if (renderer->IsOverlay() ? !camera : camera && renderer->IsSeenBy(*camera)) renderer->Draw(list);
            });
        } else if (const LooseMesh* loose = item.mesh) {
            if (camera && camera->Sees(loose->layer, loose->toWorld[3].z)) {
                list.AddMesh(loose->mesh, loose->toWorld, nullptr, loose->material);
            }
        } else {
            Draw(item.members, camera, list);
        }
    }
}

// The last pass that fills the whole screen wins, as it hides those before it. If none does,
// recording starts from pass 0 and `_coversScreen` stays false.
void FrameRecorder::FindFirstShown() {
    _firstShown = 0;
    _coversScreen = false;
    for (std::size_t index = 0; index < _passes.size(); ++index) {
        const Pass& pass = _passes[index];
        if (pass.area == WholeScreen() && (pass.clear || pass.list.CoversView())) {
            _firstShown = index;
            _coversScreen = true;
        }
    }
}

bool FrameRecorder::UsesStencil() const {
    return std::ranges::any_of(Passes(), [](const Pass& pass) { return pass.list.UsesStencil(); });
}

// `_pieces`, `_sources`, `looks` and `ends` grow together in `add`, so one index serves all four.
void FrameRecorder::ListPieces() {
    _pieces.clear();
    _sources.clear();
    _textures.clear();
    _outline.looks.clear();
    _outline.ends.clear();
    _outline.corners.clear();
    const Damage::Box screen{{0, 0}, Screen::Size()};
    const auto add = [&](Damage::Box bounds, std::uint64_t fingerprint, Source source,
                         std::optional<std::uint64_t> look = std::nullopt) {
        _pieces.push_back({bounds.Intersection(screen), fingerprint});
        _sources.push_back(source);
        _outline.looks.push_back(look.value_or(fingerprint));
        // A running total, so a piece's corners must be pushed before its `add`. Entries without
        // corners repeat the total: a pass's entry, a quad and a triangle give 0, 4, 7.
        _outline.ends.push_back(static_cast<std::uint32_t>(_outline.corners.size()));
    };
    if (!_coversScreen) add(screen, 0, {});
    std::vector<std::uint64_t> batches;
    for (std::uint32_t index = 0; const Pass& pass : Passes()) {
        const DrawList& list = pass.list;
        const Damage::Box area = Damage::Box::Around(pass.area).Intersection(screen);
        Fingerprinter start;
        // Mixed into every piece of the pass, so a change of view, angle or area changes all their
        // hashes.
        start.Add(pass.area, pass.clear.value_or(Color::Clear), list.View(), list.Degrees(), list.CoversView());
        add(area, start.Value(), {.pass = index});

        batches.clear();
        for (const DrawList::Batch& batch : list.Batches()) {
            // Hashed without the texels, so a repainted texture leaves piece hashes alone and is
            // left to `ChangesSince`.
            batches.push_back(batch.Fingerprint(false));
            if (batch.texture) _textures.push_back(batch.texture);
            if (batch.material) std::ranges::move(batch.material->Textures(), std::back_inserter(_textures));
        }
        const Vec2 scale = pass.area.Size() / list.View().Size();
        for (const DrawList::Piece& piece : list.Pieces()) {
            const bool isStep = piece.batch == DrawList::Piece::NoBatch;
            // The same shape in another pass may be somewhere else on the screen.
            Fingerprinter hash;
            hash.Add(start.Value(), piece.shape, isStep ? std::uint64_t{0} : batches[piece.batch]);
            Fingerprinter look;
            // Leaves out the corners' positions, which go into `_outline` in screen pixels
            // instead. A piece that merely moves can thus keep its look while its hash changes.
            look.Add(start.Value(), isStep ? piece.shape : batches[piece.batch], piece.cornerCount);
            for (const Vertex& corner :
                 std::span(list.Geometry().vertices).subspan(piece.firstCorner, piece.cornerCount)) {
                look.Add(corner.uv, corner.color, corner.uv1, corner.uv2, corner.uv3);
                _outline.corners.push_back(pass.area.Min() + (corner.position - list.View().Min()) * scale);
            }
            add(Damage::Box::Around(OnScreen(pass, piece.bounds)).Intersection(area), hash.Value(),
                {.pass = index, .batch = piece.batch}, look.Value());
        }
        ++index;
    }
    // Sorting puts duplicates side by side for `unique`, and gives `Pictures` the order that the
    // binary search in `ChangesSince` needs.
    std::ranges::sort(_textures, {}, &Texture::Identity);
    const auto [last, end] = std::ranges::unique(_textures, {}, &Texture::Identity);
    _textures.erase(last, end);

    Fingerprinter frame;
    for (const Damage::Piece& piece : _pieces) frame.Add(piece.fingerprint);
    // Revisions are added because the piece hashes don't cover texel changes.
    for (const Shown& shown : Pictures()) frame.Add(shown);
    _fingerprint = frame.Value();
}

std::vector<FrameRecorder::Shown> FrameRecorder::Pictures() const {
    std::vector<Shown> pictures;
    pictures.reserve(_textures.size());
    for (const Asset<Texture>& texture : _textures) pictures.push_back({texture->Identity(), texture->Revision()});
    return pictures;
}

// `pictures` must be sorted by texture identity, as `Pictures` returns it. The boxes are in screen
// pixels and may overlap or repeat.
std::vector<Damage::Box> FrameRecorder::ChangesSince(std::span<const Shown> pictures) const {
    std::vector<std::pair<const Texture*, std::vector<Damage::Box>>> changed;
    for (const Asset<Texture>& texture : _textures) {
        // A texture that wasn't shown then has no piece with a counterpart, so it is drawn anew anyway.
        const auto then = std::ranges::lower_bound(pictures, texture->Identity(), {}, &Shown::texture);
        if (then == pictures.end() || then->texture != texture->Identity() || then->revision == texture->Revision()) {
            continue;
        }
        changed.emplace_back(texture.get(), texture->ChangedSince(then->revision));
    }
    const Damage::Box screen{{0, 0}, Screen::Size()};
    std::vector<Damage::Box> boxes;
    if (changed.empty()) return boxes;
    // Each changed texture needs its own bit of a 64-bit mask, so beyond 64 the whole screen
    // counts as changed.
    if (changed.size() > 64) return {screen};

    std::vector<std::uint64_t> uses;  ///< Of each batch, a bit for each changed texture that it draws with.
    for (const Pass& pass : Passes()) {
        const DrawList& list = pass.list;
        uses.assign(list.Batches().size(), 0);
        for (std::size_t index = 0; index < uses.size(); ++index) {
            const DrawList::Batch& batch = list.Batches()[index];
            const std::vector<Asset<Texture>> inMaterial =
                batch.material ? batch.material->Textures() : std::vector<Asset<Texture>>();
            for (std::size_t which = 0; which < changed.size(); ++which) {
                const auto isChanged = [&](const Asset<Texture>& texture) {
                    return texture.get() == changed[which].first;
                };
                if (isChanged(batch.texture) || std::ranges::any_of(inMaterial, isChanged)) {
                    // The third changed texture sets bit 2, the value 4. The one is widened first
                    // because `which` can reach 63, too far to shift an `int`.
                    uses[index] |= std::uint64_t{1} << which;
                }
            }
        }
        const Damage::Box area = Damage::Box::Around(pass.area).Intersection(screen);
        for (const DrawList::Piece& piece : list.Pieces()) {
            // The test for `NoBatch` must come first, since a mask's step has no entry in `uses`.
            if (piece.batch == DrawList::Piece::NoBatch || uses[piece.batch] == 0) continue;
            for (std::size_t which = 0; which < changed.size(); ++which) {
                if ((uses[piece.batch] >> which & 1) == 0) continue;
                for (const Damage::Box& texels : changed[which].second) {
                    const Rect part = list.ShownPart(piece, *changed[which].first, texels);
                    if (part.width <= 0 || part.height <= 0) continue;
                    const Damage::Box box = Damage::Box::Around(OnScreen(pass, part)).Intersection(area);
                    if (!box.IsEmpty()) boxes.push_back(box);
                }
            }
        }
    }
    return boxes;
}

}  // namespace Morwick
