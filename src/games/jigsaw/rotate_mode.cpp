/*
 * Runs the jigsaw mode of turned pieces, from the opening spin to the whole picture. When the
 * puzzle has been created, `TurnPieces` gives the rotators random quarter turns and then sends
 * `StartAnimationCompleteSignal`, which switches on the colliders and starts the hint. A tap sends
 * `PieceClickSignal`, which puts the hint off. The tap that completes the full turn also leads to
 * `PieceCorrectSignal`, which takes the piece off the hint's list. `LevelEndSignal` at last swaps
 * the pieces for the picture.
 */
#include "games/jigsaw/rotate_mode.h"

#include "games/framework/signals.h"
#include "runtime/core/random.h"

namespace Morwick::Jigsaw {

// `Rotate` is overloaded, so the cast picks the tap version; the one with a count isn't
// registered.
void PieceRotator::Describe(Type<PieceRotator>& type) {
    type.Field("_puzzlePiece", &PieceRotator::_puzzlePiece)
        .Field("_rotateDuration", &PieceRotator::_rotateDuration)
        .Field("_rotateAmount", &PieceRotator::_rotateAmount)
        .Field("_turnsToComplete", &PieceRotator::_turnsToComplete)
        .Field("_piecePlaced", &PieceRotator::_piecePlaced)
        .Method("Rotate", static_cast<void (PieceRotator::*)()>(&PieceRotator::Rotate));
}

// The opening turns count towards `_turnsToComplete`. After 3 of them, at 90 degrees each, a
// single tap brings the piece to 4 turns and 360 degrees.
void PieceRotator::Rotate(int rotationCount) {
    if (_rotation.IsActive()) return;
    _rotationCount = rotationCount;
    _rotation = QuarterTurn().SetLoops(rotationCount, LoopType::Incremental);
}

void PieceRotator::Rotate() {
    // The next target is measured from the present angle, so a turn begun halfway through another
    // would end off the quarter.
    if (_rotation.IsActive() || _isPlaced) return;
    Dispatch<PieceClickSignal>(*_puzzlePiece);
    ++_rotationCount;
    _rotation = QuarterTurn().OnComplete(*this, [this] { OnTapTurned(); });
}

Tween PieceRotator::QuarterTurn() {
    return Tweens::Rotate(Object(), Object().Euler() + Vec3(0, 0, _rotateAmount), _rotateDuration);
}

void PieceRotator::OnTapTurned() {
    if (_rotationCount < _turnsToComplete) return;
    _isPlaced = true;
    _piecePlaced.Raise();
    Dispatch<PieceCorrectSignal>(*_puzzlePiece);
}

void PiecesRotateAnimation::Describe(Type<PiecesRotateAnimation>& type) {
    type.Field("_puzzleMaker", &PiecesRotateAnimation::_puzzleMaker)
        .Field("_startDelay", &PiecesRotateAnimation::_startDelay)
        .Field("_minRotationCount", &PiecesRotateAnimation::_minRotationCount)
        .Field("_maxRotationCount", &PiecesRotateAnimation::_maxRotationCount)
        .Field("_delayBeetweenCols", &PiecesRotateAnimation::_delayBeetweenCols);
}

Step PiecesRotateAnimation::TurnPieces() {
    // At least 1, because the count of turned pieces is divided by it below.
    const int columns = std::max(JigsawPuzzleData::LaunchedLevel().Columns(), 1);
    const auto rotators = Object().FindAllInChildren<PieceRotator>();
    co_await Seconds(_startDelay);
    int turned = 0;
    for (const auto& rotator : rotators) {
        rotator->Rotate(Random::Range(_minRotationCount, _maxRotationCount));
        // With 4 columns the pause comes after pieces 4, 8 and 12, so also after a full last row.
        // Nothing here waits for the turns to end: a piece may still be moving when the signal
        // goes out, and `Rotate` drops taps on it until it stops.
        if (++turned % columns == 0) co_await Seconds(_delayBeetweenCols);
    }
    Dispatch<StartAnimationCompleteSignal>();
}

void PiecesScaleAnimation::Describe(Type<PiecesScaleAnimation>& type) {
    type.Field("_targetScale", &PiecesScaleAnimation::_targetScale)
        .Field("_scaleDuration", &PiecesScaleAnimation::_scaleDuration)
        .Field("_delayBeforeScale", &PiecesScaleAnimation::_delayBeforeScale)
        .Field("_scaleCount", &PiecesScaleAnimation::_scaleCount)
        .Field("_scalingRenderOrder", &PiecesScaleAnimation::_scalingRenderOrder);
}

void PiecesScaleAnimation::OnEnabled() {
    ListenWhileEnabled<StartAnimationCompleteSignal>(&PiecesScaleAnimation::Begin);
    ListenWhileEnabled<PieceClickSignal>(&PiecesScaleAnimation::RestartCountdown);
    ListenWhileEnabled<PieceCorrectSignal>(&PiecesScaleAnimation::Forget);
}

void PiecesScaleAnimation::Begin() {
    _puzzlePieces = Object().FindAllInChildren<PuzzlePiece>();
    RestartCountdown();
}

void PiecesScaleAnimation::Forget(PuzzlePiece& piece) {
    // Pulses go to the front piece, so that is the one whose render order may need putting back.
    // The check has to precede the erase, which moves another piece to the front.
    if (!_puzzlePieces.empty() && _puzzlePieces.front() == &piece) piece.SetStartOrder();
    std::erase(_puzzlePieces, &piece);
    RestartCountdown();
}

// Each loop waits, pulses and waits again. With a delay of 3 seconds, the pulses start 3, 9 and 15
// seconds after the last restart.
void PiecesScaleAnimation::RestartCountdown() {
    _countdown.Kill();
    _countdown = Sequence(*this)
                     .AppendInterval(_delayBeforeScale)
                     .AppendCallback([this] { Pulse(); })
                     .AppendInterval(_delayBeforeScale)
                     .SetLoops(Tween::Endless);
}

void PiecesScaleAnimation::Pulse() {
    _pulse.Kill();
    if (_puzzlePieces.empty()) return SetEnabled(false);
    PuzzlePiece& piece = *_puzzlePieces.front();
    piece.SetRenderOrder(_scalingRenderOrder);
    // Yoyo runs every second loop backwards, so an even count ends at the starting scale: 4 loops
    // of 0.5 seconds grow, shrink, grow and shrink in 2 seconds.
    _pulse = Sequence(*this)
                 .Append(Tweens::Scale(piece.Object(), _targetScale, _scaleDuration))
                 .SetLoops(_scaleCount, LoopType::Yoyo);
}

void PieceColliderEnabler::OnEnabled() {
    ListenWhileEnabled<StartAnimationCompleteSignal>([this] { _collider->SetEnabled(true); });
}

void PieceColliderResizer::Describe(Type<PieceColliderResizer>& type) {
    type.Field("_collider", &PieceColliderResizer::_collider)
        .Field("_puzzlePiece", &PieceColliderResizer::_puzzlePiece)
        .Field("_spriteRenderer", &PieceColliderResizer::_spriteRenderer);
}

void PuzzleSpriteSetter::Describe(Type<PuzzleSpriteSetter>& type) {
    type.Field("_assetLoader", &PuzzleSpriteSetter::_assetLoader)
        .Field("_spriteRenderer", &PuzzleSpriteSetter::_spriteRenderer);
}

void PuzzleSpriteSetter::Show(const JigsawPuzzleAsset& asset) {
    constexpr float TexelsPerUnit = 100;
    // Without a texture the renderer keeps the sprite it has. A texture 800 texels wide becomes 8
    // units wide.
    if (asset.PuzzleTexture())
        _spriteRenderer->SetSprite(std::make_shared<Sprite>(asset.PuzzleTexture(), TexelsPerUnit));
}

void EndingAnimation::Describe(Type<EndingAnimation>& type) {
    type.Field("_piecesContainer", &EndingAnimation::_piecesContainer)
        .Field("_puzzleBackground", &EndingAnimation::_puzzleBackground)
        .Field("_targetScale", &EndingAnimation::_targetScale)
        .Field("_scaleDuration", &EndingAnimation::_scaleDuration);
}

void EndingAnimation::OnEnabled() { ListenWhileEnabled<LevelEndSignal>(&EndingAnimation::ShowPicture); }

void EndingAnimation::ShowPicture() {
    _piecesContainer->SetActive(false);
    _puzzleBackground->SetActive(true);
    Tweens::Scale(*_puzzleBackground, _targetScale, _scaleDuration);
}

}  // namespace Morwick::Jigsaw
