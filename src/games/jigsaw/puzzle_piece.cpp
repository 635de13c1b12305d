/*
 * Keeps the template's scale and sorting order, and takes on what the cutter assigns.
 */
#include "games/jigsaw/puzzle_piece.h"

namespace Morwick::Jigsaw {

void PuzzlePiece::OnCreated() {
    // Must be read before Setup overwrites it.
    _startScale = SpriteObject().LocalScale();
    _startRenderOrder = _spriteRenderer->SortingOrder();
}

void PuzzlePiece::Setup(Asset<Sprite> sprite, Asset<Material> material, PuzzlePiece& pair, Vec3 scale) {
    _spriteRenderer->SetSprite(std::move(sprite));
    _spriteRenderer->SetMaterial(std::move(material));
    _pair = pair;
    _positionedScale = scale;
    SpriteObject().SetLocalScale(scale);
    // Raised last, so listeners find the pair and scale set.
    PieceSetup.Raise();
}

}  // namespace Morwick::Jigsaw
