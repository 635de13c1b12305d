/*
 * Starts a puzzle as a chain of events: the storage loads the template, the displayer instantiates
 * it, and the factory queues its pieces and makes the first. Each stage reads what the one before
 * has stored, so that handle must be set before the event is raised. From then on signals drive
 * play: a placed piece brings the next, a new or returned piece slides the panel in, and the start
 * of a drag slides it out.
 */
#include "games/cut_out/cutout_game.h"

#include "foundation/sequences.h"
#include "games/cut_out/signals.h"
#include "games/framework/game_loader.h"
#include "games/framework/signals.h"
#include "games/framework/sound_queue.h"
#include "runtime/graphics/camera.h"
#include "runtime/scene/template.h"

namespace Morwick::Cutout {

Task<> CutoutPuzzleStorage::Load() {
    const auto model = co_await GameLoader::GetLastSavedGameLoadedModel<CutoutPuzzleGameData, GameLoadedModel>();
    _cutoutTemplate = model->GetContainer<CutoutElementsContainer>();
    OnAssetsPrepared.Raise();
}

void CutoutTemplateDisplayer::Show() {
    _cutoutInstance = Instantiate(_storage->CutoutTemplate(), {nullptr, Vec3(0)});
    _cutoutInstance->Object().SetEuler(Vec3(0));
    GameSoundsCollectionToPlay::Say(*this, _cutoutInstance->QuestionSound(), [] { Dispatch<TaskPlayEndSignal>(); });
    OnPrepared.Raise();
}

void PieceFactory::Describe(Type<PieceFactory>& type) {
    type.Field("_storage", &PieceFactory::_storage)
        .Field("_parent", &PieceFactory::_parent)
        .Field("_draggableTemplate", &PieceFactory::_draggableTemplate)
        .Field("_dragParent", &PieceFactory::_dragParent);
}

void PieceFactory::OnEnabled() {
    ListenWhileEnabled<ItemPlacedSignal>(&PieceFactory::MakeNextPiece);
    ListenWhileEnabled<LevelEndSignal>([] { Dispatch<GameEndingSignal>(); });
}

void PieceFactory::Begin() {
    // A refused puzzle leaves the queue unfilled and makes no piece.
    if (!Prepare(_storage->CutoutInstance())) return;
    _waiting = EnumerableExtensions::ToQueue(_storage->CutoutInstance().Items());
    MakeNextPiece();
}

void PieceFactory::MakeNextPiece() {
    // A puzzle without items also ends up here, on the first call from `Begin`.
    if (_waiting.empty()) return OnNoPieceLeft();
    const Handle<CutoutPuzzleItemData> data = _waiting.front();
    _waiting.pop();

    auto& piece = Instantiate<DragElementsInstantiater>(_draggableTemplate, _parent);
    piece.Object().SetLocalPosition(Vec3(0));
    piece.SetThisObjectIntoDrag(*data, _dragParent);
    OnPieceMade(piece.Object());
    // Sent last, when the piece is in place and set up, because this signal brings the panel in.
    Dispatch<ItemInstantiatedSignal>();
}

void DraggableItemInstantiater::OnNoPieceLeft() { Dispatch<LevelCompletedSignal>(); }

void PlasterMover::Describe(Type<PlasterMover>& type) {
    type.Field("_rightCorner", &PlasterMover::_rightCorner)
        .Field("_leftCorner", &PlasterMover::_leftCorner)
        .Field("_duration", &PlasterMover::_duration)
        .Method("MoveToScene", &PlasterMover::MoveToScene)
        .Method("MoveFromScene", &PlasterMover::MoveFromScene);
}

void PlasterMover::OnCreated() {
    // In, the right corner meets the screen's right edge; out, the left corner does.
    const float left = _leftCorner->Position().x - Object().Position().x;
    const float right = _rightCorner->Position().x - Object().Position().x;
    const float rightEdge = Handle(Camera::Main())->View().Max().x;
    // With the panel at x = 0, corners at -2 and 3 and the screen's edge at 10, it enters at 7 and
    // waits at 12.
    _enterPosition = {rightEdge - right, Object().Position().y};
    _outPosition = {rightEdge - left, Object().Position().y};
    // Placed outside at once, without a slide, so the panel starts out hidden.
    Object().SetPosition({_outPosition, 0});
}

void PlasterMover::OnEnabled() {
    ListenWhileEnabled<ItemInstantiatedSignal>(&PlasterMover::MoveToScene);
    ListenWhileEnabled<ItemReturnToPlasterSignal>(&PlasterMover::MoveToScene);
    ListenWhileEnabled<DragElementBeginSignal>(&PlasterMover::MoveFromScene);
}

void PlasterMover::SlideTo(Vec2 position) {
    // A signal can arrive in the middle of a slide. The old tween is stopped first, so that two
    // don't move the panel at once.
    _move.Kill();
    _move = Tweens::Move(Object(), {position, 0}, _duration);
}

}  // namespace Morwick::Cutout
