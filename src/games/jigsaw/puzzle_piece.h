#pragma once

#include "runtime/graphics/sprite_renderer.h"
#include "runtime/scene/component.h"

namespace Morwick::Jigsaw {

/// A piece of the picture: one of the board, which shows a place, or a loose one, which belongs on such a place.
class PuzzlePiece final : public Component {
public:
    static void Describe(Type<PuzzlePiece>& type) { type.Field("_spriteRenderer", &PuzzlePiece::_spriteRenderer); }

    void Setup(Asset<Sprite> sprite, Asset<Material> material, PuzzlePiece& pair, Vec3 scale);

    SceneObject& SpriteObject() const { return _spriteRenderer->Object(); }
    /// The board piece that is its place; for a board piece, itself.
    PuzzlePiece& PuzzlePair() const { return *_pair; }
    /// The sprite's scale as the cutter gave it, which a loose piece has in the tray.
    Vec3 PositionedScale() const { return _positionedScale; }
    /// The sprite's scale in the template, at which it fits the board.
    Vec3 StartScale() const { return _startScale; }

    void SetRenderOrder(int order) { _spriteRenderer->SetSortingOrder(order); }
    void SetStartOrder() { SetRenderOrder(_startRenderOrder); }

    Event<> PieceSetup;

private:
    void OnCreated() override;

    Handle<SpriteRenderer> _spriteRenderer;
    Handle<PuzzlePiece> _pair;
    Vec3 _positionedScale{1};
    Vec3 _startScale{1};
    int _startRenderOrder = 0;
};

/// A piece has reached its place.
struct PieceCorrectSignal : Signal<PuzzlePiece&> {};

}  // namespace Morwick::Jigsaw
