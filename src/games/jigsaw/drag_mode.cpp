/*
 * Moves loose pieces between the tray and the board. Once the puzzle is cut, the tray gives its
 * pieces the drag parent and the level's drop rule, and shuffles them. A pick-up reparents,
 * rescales and raises a piece through separate components, and the release glides it to its place
 * or back. Arrival at the place dispatches PieceCorrectSignal; arrival in the tray raises
 * Returned, which resets the sorting order.
 */
#include "games/jigsaw/drag_mode.h"

#include "foundation/unique_random.h"
#include "runtime/graphics/camera.h"

namespace Morwick::Jigsaw {

void PuzzlePieceMover::Dragging(PointerEvent& event) {
    // Without a main camera the piece stays where it is.
    if (const Camera* camera = Camera::Main()) Object().SetPosition({camera->ScreenToWorld(event.position), 0});
}

void PuzzlePieceParentSetter::Describe(Type<PuzzlePieceParentSetter>& type) {
    type.Field("_dragParent", &PuzzlePieceParentSetter::_dragParent);
}

void PuzzlePieceScaler::Describe(Type<PuzzlePieceScaler>& type) {
    type.Field("_rect", &PuzzlePieceScaler::_rect).Field("_puzzlePiece", &PuzzlePieceScaler::_puzzlePiece);
}

void PuzzlePieceDropHandler::Describe(Type<PuzzlePieceDropHandler>& type) {
    type.Field("_puzzlePiece", &PuzzlePieceDropHandler::_puzzlePiece)
        .Field("_spriteTransform", &PuzzlePieceDropHandler::_spriteTransform)
        .Field("_dragImage", &PuzzlePieceDropHandler::_dragImage)
        .Field("_checkDelta", &PuzzlePieceDropHandler::_checkDelta)
        .Field("_dropDuration", &PuzzlePieceDropHandler::_dropDuration)
        .Field("_returnPositionOffset", &PuzzlePieceDropHandler::_returnPositionOffset)
        .Field("_checkDropPosition", &PuzzlePieceDropHandler::_checkDropPosition);
}

void PuzzlePieceDropHandler::EndDrag(PointerEvent& /*event*/) {
    const Vec3 place = _puzzlePiece->PuzzlePair().Object().Position();
    // Off during the glide, so that the piece can't be picked up in flight. RestInTray turns it on
    // again; a piece that reaches its place keeps it off.
    _dragImage->SetRayTarget(false);
    // Compares x and y alone. With a `_checkDelta` of 1, a piece 0.6 off on both axes (about 0.85)
    // glides home, and one 0.8 off on both (about 1.13) goes back.
    if (!_checkDropPosition || glm::distance(Vec2(Object().Position()), Vec2(place)) <= _checkDelta) {
        _isDropped = true;
        GlideTo(place, [this] { Dispatch<PieceCorrectSignal>(*_puzzlePiece); });
    } else {
        // The drag has changed the piece's parent, so the way back leads to the one remembered in
        // OnCreated.
        GlideTo(_itemParent->Position() + Vec3(_returnPositionOffset, 0), [this] { RestInTray(); });
    }
}

void PuzzlePieceDropHandler::GlideTo(Vec3 position, Tween::Callback arrived) {
    _move.Kill();
    _move = Tweens::Move(Object(), position, _dropDuration).OnComplete(*this, std::move(arrived));
}

void PuzzlePieceDropHandler::RestInTray() {
    _dragImage->SetRayTarget(true);
    _spriteTransform->SetLocalScale(_puzzlePiece->PositionedScale());
    Object().SetParent(_itemParent.Get());
    // Sibling order counts under the current parent, so this must follow SetParent.
    Object().SetAsFirstSibling();
    Returned.Raise();
}

void PieceRenderOrderSetter::Describe(Type<PieceRenderOrderSetter>& type) {
    type.Field("_spriteRenderer", &PieceRenderOrderSetter::_spriteRenderer)
        .Field("_dropHandler", &PieceRenderOrderSetter::_dropHandler)
        .Field("_dragRenderOrder", &PieceRenderOrderSetter::_dragRenderOrder);
}

void PieceRenderOrderSetter::OnEnabled() {
    ListenWhileEnabled(_dropHandler->Returned, [this] { _spriteRenderer->SetSortingOrder(_startOrder); });
}

void PieceInitializer::Describe(Type<PieceInitializer>& type) {
    type.Field("_pieceParentSetter", &PieceInitializer::_pieceParentSetter)
        .Field("_pieceDropHandler", &PieceInitializer::_pieceDropHandler);
}

void PieceInitializer::Init(const Handle<SceneObject>& dragParent, bool checkDropPosition) {
    _pieceParentSetter->SetParent(dragParent);
    _pieceDropHandler->SetDropCheckState(checkDropPosition);
}

void PuzzlePreparation::Describe(Type<PuzzlePreparation>& type) {
    type.Field("_puzzleMaker", &PuzzlePreparation::_puzzleMaker).Field("_dragParent", &PuzzlePreparation::_dragParent);
}

void PuzzlePreparation::Prepare() {
    const bool checkDropPosition = JigsawPuzzleData::LaunchedLevel().CheckDropPosition();
    const std::vector<SceneObject*> pieces = Object().Children();
    for (const SceneObject* piece : pieces) {
        if (auto* initializer = piece->Find<PieceInitializer>()) initializer->Init(_dragParent, checkDropPosition);
    }
    // Each piece goes in front of the one before it, so a draw of A, B, C leaves C, B, A.
    for (SceneObject* piece : RandomExtension::GetAmountedRandom(pieces, Object().ChildCount()))
        piece->SetAsFirstSibling();
}

}  // namespace Morwick::Jigsaw
