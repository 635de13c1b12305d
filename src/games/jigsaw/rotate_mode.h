#pragma once

#include <vector>

#include "games/jigsaw/jigsaw_game.h"
#include "runtime/physics/collider.h"
#include "runtime/tween/tween.h"

// The mode in which the pieces lie in their places, turned, and taps turn them upright.

namespace Morwick::Jigsaw {

struct PieceClickSignal : Signal<PuzzlePiece&> {};
/// Every piece has begun its first turn, and taps are allowed.
struct StartAnimationCompleteSignal : Signal<> {};

/// Turns a piece by quarters, and reports it once it has made a full turn.
class PieceRotator final : public Component {
public:
    static void Describe(Type<PieceRotator>& type);

    /// The quarter turns made so far.
    int RotationCount() const { return _rotationCount; }
    void SetRotationCount(int count) { _rotationCount = count; }

    /// Turns it out of true at the start of the game.
    void Rotate(int rotationCount);
    /// A tap. Ignored while it turns, and once it is upright.
    void Rotate();

private:
    Tween QuarterTurn();
    void OnTapTurned();

    Handle<PuzzlePiece> _puzzlePiece;
    float _rotateDuration = 0.5F;
    float _rotateAmount = 90;
    int _turnsToComplete = 4;
    Event<> _piecePlaced;

    int _rotationCount = 0;
    bool _isPlaced = false;
    Tween _rotation;
};

/// Turns the pieces below it out of true, row after row, soon after they are cut.
class PiecesRotateAnimation final : public Component {
public:
    static void Describe(Type<PiecesRotateAnimation>& type);

private:
    void OnEnabled() override { ListenWhileEnabled(_puzzleMaker->PuzzleCreated, &PiecesRotateAnimation::TurnPieces); }
    Step TurnPieces();

    Handle<JigsawPuzzleMaker> _puzzleMaker;
    float _startDelay = 1;
    int _minRotationCount = 1;
    int _maxRotationCount = 4;  ///< Excluded.
    float _delayBeetweenCols = 0.2F;
};

/// The hint: while the child taps nothing, pulses the first of the pieces below it that isn't upright.
class PiecesScaleAnimation final : public Component {
public:
    static void Describe(Type<PiecesScaleAnimation>& type);

private:
    void OnEnabled() override;
    void Begin();
    void Forget(PuzzlePiece& piece);
    void RestartCountdown();
    void Pulse();

    float _targetScale = 1.5F;
    float _scaleDuration = 0.5F;
    float _delayBeforeScale = 3;
    int _scaleCount = 4;
    int _scalingRenderOrder = 25;

    std::vector<Handle<PuzzlePiece>> _puzzlePieces;
    Tween _countdown;
    Tween _pulse;
};

/// Lets the piece be tapped once the first turns have begun.
class PieceColliderEnabler final : public Component {
public:
    static void Describe(Type<PieceColliderEnabler>& type) {
        type.Field("_collider", &PieceColliderEnabler::_collider);
    }

private:
    void OnEnabled() override;

    Handle<Collider> _collider;
};

/// Fits the tap area to the cut piece.
class PieceColliderResizer final : public Component {
public:
    static void Describe(Type<PieceColliderResizer>& type);

private:
    void OnCreated() override { _puzzlePiece->PieceSetup.Add(*this, &PieceColliderResizer::Resize); }
    void Resize() { _collider->SetSize(_spriteRenderer->GetSprite()->Bounds().Size()); }

    Handle<BoxCollider> _collider;
    Handle<PuzzlePiece> _puzzlePiece;
    Handle<SpriteRenderer> _spriteRenderer;
};

/// Gives a renderer the uncut picture.
class PuzzleSpriteSetter final : public Component {
public:
    static void Describe(Type<PuzzleSpriteSetter>& type);

private:
    void OnEnabled() override { ListenWhileEnabled(_assetLoader->AssetLoaded, &PuzzleSpriteSetter::Show); }
    void Show(const JigsawPuzzleAsset& asset);

    Handle<JigsawAssetLoader> _assetLoader;
    Handle<SpriteRenderer> _spriteRenderer;
};

/// At the level's end, puts the whole picture in place of the pieces and lets it grow.
class EndingAnimation final : public Component {
public:
    static void Describe(Type<EndingAnimation>& type);

private:
    void OnEnabled() override;
    void ShowPicture();

    Handle<SceneObject> _piecesContainer;
    Handle<SceneObject> _puzzleBackground;
    float _targetScale = 1.5F;
    float _scaleDuration = 0.5F;
};

}  // namespace Morwick::Jigsaw
