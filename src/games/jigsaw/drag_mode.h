#pragma once

#include "foundation/ui/drag.h"
#include "games/jigsaw/jigsaw_game.h"
#include "runtime/tween/tween.h"
#include "runtime/ui/image.h"

// The mode in which loose pieces are dragged from a tray onto the board.

namespace Morwick::Jigsaw {

/// A loose piece has been picked up.
struct PuzzlePieceDragBeginSignal : Signal<> {};

/// Keeps the piece under the pointer.
class PuzzlePieceMover final : public Component, public IBeginDrag, public IDragging {
public:
    void BeginDrag(PointerEvent& /*event*/) override { Dispatch<PuzzlePieceDragBeginSignal>(); }
    void Dragging(PointerEvent& event) override;
};

/// Lifts the piece out of the tray.
class PuzzlePieceParentSetter final : public Component, public IBeginDrag {
public:
    static void Describe(Type<PuzzlePieceParentSetter>& type);

    void SetParent(Handle<SceneObject> dragParent) { _dragParent = std::move(dragParent); }
    void BeginDrag(PointerEvent& /*event*/) override { Object().SetParent(_dragParent.Get()); }

private:
    Handle<SceneObject> _dragParent;
};

/// Gives the picked-up piece the size that it has on the board.
class PuzzlePieceScaler final : public Component, public IBeginDrag {
public:
    static void Describe(Type<PuzzlePieceScaler>& type);

    void BeginDrag(PointerEvent& /*event*/) override { _rect->SetLocalScale(_puzzlePiece->StartScale()); }

private:
    Handle<SceneObject> _rect;
    Handle<PuzzlePiece> _puzzlePiece;
};

/// Glides a released piece onto its place when that is near, for good, and otherwise back to the top of the tray.
class PuzzlePieceDropHandler final : public Component, public IEndDrag {
public:
    static void Describe(Type<PuzzlePieceDropHandler>& type);

    bool IsDropped() const { return _isDropped; }
    void SetDropCheckState(bool checkDropPosition) { _checkDropPosition = checkDropPosition; }
    void EndDrag(PointerEvent& event) override;

    /// The piece is in the tray again.
    Event<> Returned;

private:
    void OnCreated() override { _itemParent = Object().Parent(); }
    void GlideTo(Vec3 position, Tween::Callback arrived);
    void RestInTray();

    Handle<PuzzlePiece> _puzzlePiece;
    Handle<SceneObject> _spriteTransform;
    Handle<Image> _dragImage;
    float _checkDelta = 1;  ///< In world units.
    float _dropDuration = 0.5F;
    Vec2 _returnPositionOffset{0};
    bool _checkDropPosition = false;

    bool _isDropped = false;
    Handle<SceneObject> _itemParent;
    Tween _move;
};

/// Draws the piece over the others from its pick-up until it is back in the tray.
class PieceRenderOrderSetter final : public Component, public IBeginDrag {
public:
    static void Describe(Type<PieceRenderOrderSetter>& type);

    void BeginDrag(PointerEvent& /*event*/) override { _spriteRenderer->SetSortingOrder(_dragRenderOrder); }

private:
    void OnCreated() override { _startOrder = _spriteRenderer->SortingOrder(); }
    void OnEnabled() override;

    Handle<SpriteRenderer> _spriteRenderer;
    Handle<PuzzlePieceDropHandler> _dropHandler;
    int _dragRenderOrder = 25;
    int _startOrder = 0;
};

/// Tells a loose piece's drag steps what its template can't know.
class PieceInitializer final : public Component {
public:
    static void Describe(Type<PieceInitializer>& type);

    void Init(const Handle<SceneObject>& dragParent, bool checkDropPosition);

private:
    Handle<PuzzlePieceParentSetter> _pieceParentSetter;
    Handle<PuzzlePieceDropHandler> _pieceDropHandler;
};

/// The tray: readies and shuffles the loose pieces, which are its children, once they are cut.
class PuzzlePreparation final : public Component {
public:
    static void Describe(Type<PuzzlePreparation>& type);

private:
    void OnEnabled() override { ListenWhileEnabled(_puzzleMaker->PuzzleCreated, &PuzzlePreparation::Prepare); }
    void Prepare();

    Handle<JigsawPuzzleMaker> _puzzleMaker;
    Handle<SceneObject> _dragParent;
};

}  // namespace Morwick::Jigsaw
