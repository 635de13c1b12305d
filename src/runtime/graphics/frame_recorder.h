#pragma once

#include <unordered_map>

#include "runtime/graphics/damage.h"
#include "runtime/graphics/draw_list.h"
#include "runtime/graphics/renderer.h"

namespace Morwick {

/// Turns the scene into draw lists: one for each camera, and one for the overlays. It needs no device.
class FrameRecorder {
public:
    struct Pass {
        DrawList list;
        Rect area;  ///< In screen pixels.
        std::optional<Color> clear;
    };

    /// A mesh that is shown in the next recording only.
    struct LooseMesh {
        Mesh mesh;
        Mat4 toWorld;
        Asset<Material> material;
        std::string layer;
    };

    void Add(LooseMesh mesh) { _looseMeshes.push_back(std::move(mesh)); }
    void Record();
    /// Records nothing in this step: the frame recorded last stays, and the meshes added for this step are dropped.
    void Skip() { _looseMeshes.clear(); }

    /// Without those that a later one hides.
    std::span<const Pass> Passes() const { return std::span(_passes).subspan(_firstShown); }
    /// Whether the first of them leaves no pixel of the screen as it was.
    bool CoversScreen() const { return _coversScreen; }
    bool UsesStencil() const;
    std::uint64_t Fingerprint() const { return _fingerprint; }

    /// All that the shown passes draw, in order, in the logical screen's pixels: a clear of the screen where the passes
    /// don't cover it, then for each pass its area and the pieces of its list.
    std::span<const Damage::Piece> Pieces() const { return _pieces; }
    /// Where a piece comes from: the index of its pass among `Passes()` and of its batch in that list, or none.
    struct Source {
        static constexpr std::uint32_t None = ~std::uint32_t{0};

        std::uint32_t pass = None, batch = None;
    };
    std::span<const Source> Sources() const { return _sources; }
    /// Of `Pieces()`, in the same order; a piece of a list has its corners in the logical screen's pixels.
    const Damage::Outline& Outline() const { return _outline; }

    /// Which picture of a texture a frame showed. Pieces that show a texture match whatever picture it shows (see
    /// `DrawList::Batch::Fingerprint`), so what changed in it is found from these.
    struct Shown {
        std::uint64_t texture = 0, revision = 0;  ///< Its identity, and its revision.

        bool operator==(const Shown&) const = default;
    };
    /// Of each texture that the frame draws with, its picture now, in the order of their identities.
    std::vector<Shown> Pictures() const;
    /// The rectangles of the screen in which the frame shows what changed in its textures since they showed
    /// `pictures`.
    std::vector<Damage::Box> ChangesSince(std::span<const Shown> pictures) const;

private:
    enum class Role { None, Camera, Group, Renderer };

    /// A renderer, a loose mesh, or a sorting group with its members.
    struct Item {
        SortKey key;
        Renderer* renderer = nullptr;
        const LooseMesh* mesh = nullptr;
        std::vector<Item> members;
    };

    Role RoleOf(Component& component);
    void Collect(const SceneObject& object, std::vector<Item>& items);
    /// Without a camera it draws the overlays.
    static void Draw(const std::vector<Item>& items, const Camera* camera, DrawList& list);
    void FindFirstShown();
    void ListPieces();

    std::unordered_map<const TypeInfo*, Role> _roles;
    std::vector<const Camera*> _cameras;
    std::vector<LooseMesh> _looseMeshes;
    std::vector<Pass> _passes;
    std::size_t _firstShown = 0;
    bool _coversScreen = false;
    std::vector<Damage::Piece> _pieces;
    std::vector<Source> _sources;
    Damage::Outline _outline;
    std::vector<Asset<Texture>> _textures;  ///< All that the shown passes draw with, in the order of their identities.
    std::uint64_t _fingerprint = 0;
};

}  // namespace Morwick
