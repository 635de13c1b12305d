/*
 * Runs a tracing game from its first letter to its last. TraceLoader queues the letters and keeps
 * one letter's template in the scene, replacing it at each GameCompleteSignal. Inside a letter,
 * TraceStateSetter sets up a stroke and moves on when Tracer reports it complete. After the last
 * stroke of a pass it sends LevelCompletedSignal, on which TraceDrawerInitializator swaps the
 * drawer, and then waits for LevelEndSignal to begin the next pass or finish the letter.
 */
#include "games/tracing/letters.h"

#include "foundation/particles.h"
#include "foundation/utility.h"
#include "games/framework/game_loader.h"
#include "games/framework/sound_queue.h"
#include "games/tracing/guides.h"
#include "games/tracing/tracer.h"
#include "runtime/core/random.h"
#include "runtime/scene/scenes.h"

namespace Morwick::TraceSymbol {

void TraceData::Describe(Type<TraceData>& type) {
    type.Base<Tintora::PageConfig>()
        .Field("_traceAssetModel", &TraceData::_traceAssetModel)
        .Field("_descriptionSound", &TraceData::_descriptionSound);
}

void TraceLoader::Describe(Type<TraceLoader>& type) {
    type.Field("_canvasController", &TraceLoader::_canvasController)
        .Field("_oneModelPlayCount", &TraceLoader::_oneModelPlayCount)
        .Field("_moreModelsPlayCount", &TraceLoader::_moreModelsPlayCount);
}

void TraceLoader::OnEnabled() { ListenWhileEnabled<GameCompleteSignal>(&TraceLoader::InstantiateTraceTemplate); }

Task<> TraceLoader::Load() {
    const auto loading = GameLoader::GetLastSavedLoadedGames<TraceLoadedModel, TraceData>();
    const auto letters = co_await loading;
    // By default a lone letter is traced three times, and each of several letters once. This is
    // set before the first template is made, because TraceStateSetter compares its passes with it.
    _playCount = letters.size() > 1 ? _moreModelsPlayCount : _oneModelPlayCount;
    for (const auto& letter : letters) _traceModelsQueue.push(letter);
    InstantiateTraceTemplate();
}

void TraceLoader::InstantiateTraceTemplate() {
    // Reached after the last letter, and also at once when the game was loaded with no letters.
    if (_traceModelsQueue.empty()) return Dispatch<GameEndingSignal>();
    if (_traceInstance) _traceInstance->Destroy();

    // Copies the pair, since pop destroys the element at the front.
    const auto [model, page] = _traceModelsQueue.front();
    _traceModelsQueue.pop();
    // Must be set before the template is instantiated: the TraceStateSetter in it asks for this
    // model in OnStart.
    _traceLoadedModel = model;
    _canvasController->SetActivePageConfig(page);
    _canvasController->ForceClearCanvas();
    _traceInstance = Instantiate(model->LoadedTemplate());
}

void TraceStateSetter::Describe(Type<TraceStateSetter>& type) {
    type.Field("_traceShapes", &TraceStateSetter::_traceShapes)
        .Field("_dotsAnimation", &TraceStateSetter::_dotsAnimation)
        .Field("_bezierInitializator", &TraceStateSetter::_bezierInitializator);
}

void TraceStateSetter::OnEnabled() {
    ListenWhileEnabled(Tracer::OnShapeComplete(), &TraceStateSetter::OnShapeComplete);
    ListenWhileEnabled<LevelEndSignal>(&TraceStateSetter::OnLevelEnd);
    ListenWhileEnabled<CanShowParticleSignal>(&TraceStateSetter::ParticleShow);
}

void TraceStateSetter::OnStart() {
    _canvasController = Scenes::Find<Tintora::CanvasController>();
    _traceLoader = Scenes::Find<TraceLoader>();
    _descriptionClip = GameLoader::GetLastSavedGame<TraceData>()->DescriptionSound();

    const Asset<AudioClip> gameText = _traceLoader->GetTraceLoadedModel()->GameTextSound();
    GameSoundsCollectionToPlay::PlaySounds({_descriptionClip, gameText});
    // The end of the task is timed by the summed lengths of the two clips, not reported by the
    // sound queue. The first stroke is set up below without waiting for it.
    Utility::Timeout(*this, LengthOf(_descriptionClip) + LengthOf(gameText), [] { Dispatch<TaskPlayEndSignal>(); });

    QueueShapes();
    SetUpShape();
}

void TraceStateSetter::QueueShapes() {
    for (const auto& shape : _traceShapes) _tracingShapes.push(shape);
}

void TraceStateSetter::SetUpShape() {
    // OnShapeComplete refills the queue at the end of each pass, so this is thrown only for a
    // letter that has no shapes at all.
    if (_tracingShapes.empty()) throw InvalidOperationError("The letter has no stroke to trace");
    _currentShape = _tracingShapes.front();
    _tracingShapes.pop();
    _dotsAnimation->ShowDots(_currentShape->PathPoints());
    _bezierInitializator->Initialize(_currentShape->BezierPoints());
    // Goes out last, because its listeners use what was set above: CharacterBehaviour reads the
    // current shape to place the drawer.
    Dispatch<StateSetupSignal>(_currentShape->CompleteWithClick());
}

void TraceStateSetter::OnShapeComplete() {
    _dotsAnimation->HideDots();
    if (!_tracingShapes.empty()) return SetUpShape();
    ++_currentTrace;
    // Refilled now for the next pass, but its first stroke is set up only in OnLevelEnd, after the
    // canvas is cleared.
    QueueShapes();
    Dispatch<LevelCompletedSignal>();
}

void TraceStateSetter::OnLevelEnd() {
    // The pass was already counted in OnShapeComplete. With a play count of 3, the counts 1 and 2
    // start another pass and 3 completes the letter.
    if (_currentTrace >= _traceLoader->PlayCount()) return Complete();
    GameSoundsCollectionToPlay::PlaySounds({_descriptionClip});
    _canvasController->ClearCanvas();
    SetUpShape();
}

void TraceStateSetter::Complete() {
    // Set before the signal, so that a listener asking IsCompleted gets the new answer.
    _isCompleted = true;
    Dispatch<GameCompleteSignal>();
}

void TraceStateSetter::ParticleShow() const {
    const std::vector<Vec3>& dots = _currentShape->PathPoints();
    // The particles appear at the last dot of the stroke; a stroke without dots shows none.
    if (!dots.empty()) Dispatch<ParticleShowSignal>(Vec2(dots.back()));
}

void TraceDrawerData::Describe(Type<TraceDrawerData>& type) {
    type.Field("_drawerTemplate", &TraceDrawerData::_drawerTemplate)
        .Field("_drawerTexture", &TraceDrawerData::_drawerTexture);
}

void TraceDrawerInitializator::Describe(Type<TraceDrawerInitializator>& type) {
    type.Field("_traceTypes", &TraceDrawerInitializator::_traceTypes)
        .Field("_beginPosition", &TraceDrawerInitializator::_beginPosition);
}

void TraceDrawerInitializator::OnCreated() {
    _lineConfig = Scenes::Find<Tintora::LineConfig>();
    _traceStateSetter = Scenes::Find<TraceStateSetter>();
    ChooseDrawer();
}

void TraceDrawerInitializator::OnEnabled() {
    ListenWhileEnabled<LevelCompletedSignal>(&TraceDrawerInitializator::ChooseDrawer);
}

void TraceDrawerInitializator::ChooseDrawer() {
    if (_traceStateSetter->IsCompleted()) return;
    if (_traceTypes.empty()) throw InvalidOperationError("The letter has no drawer");
    // Refilled from a copy, so _traceTypes stays whole. The last drawer of one round may be the
    // first of the next, as a new round knows nothing of the old.
    if (_drawerTemplates.empty()) _drawerTemplates = _traceTypes;
    if (_drawer) _drawer->Destroy();

    const auto chosen = _drawerTemplates.begin() + static_cast<std::ptrdiff_t>(Random::IndexIn(_drawerTemplates));
    _lineConfig->SetTexture(chosen->DrawerTexture());
    _drawer = Instantiate(chosen->DrawerTemplate(), {&Object(), _beginPosition->Position()});
    // Erased last, because chosen points into this vector and is invalid afterwards.
    _drawerTemplates.erase(chosen);
}

}  // namespace Morwick::TraceSymbol
