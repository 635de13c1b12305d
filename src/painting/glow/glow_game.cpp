/*
 * Plays a glow game as a series of rounds. `GlowColoringStorage` loads the content and raises
 * `AssetsPrepared`, on which `DotsTemplateInstantiater` queues the pictures and shows the first.
 * Each `LevelEndSignal` then brings on the next, and once the queue is empty the game's ending is
 * signalled.
 */
#include "painting/glow/glow_game.h"

#include "foundation/utility.h"
#include "games/framework/game_loader.h"
#include "games/framework/sound_queue.h"
#include "runtime/physics/collider.h"

namespace Morwick::Glowing {

void GlowTemplate::Describe(Type<GlowTemplate>& type) {
    type.Field("_dotsAnimator", &GlowTemplate::dotsAnimator)
        .Field("_color", &GlowTemplate::color)
        .Field("_wordName", &GlowTemplate::wordName);
}

void GlowColoringAssetContainer::Describe(Type<GlowColoringAssetContainer>& type) {
    type.Field("_asset", &GlowColoringAssetContainer::_asset)
        .Field("_questionSound", &GlowColoringAssetContainer::_questionSound);
}

Task<> GlowColoringStorage::Load() {
    const auto loading = GameLoader::GetLastSavedGameLoadedModel<Tintora::GlowColoringGameData, GameLoadedModel>();
    const auto model = co_await loading;
    const auto& container = model->GetContainer<GlowColoringAssetContainer>();
    _loadedAssets = container.GetAsset();
    _questionClip = container.QuestionSound();
    // Raised last, because `Begin` reads the pictures and the question clip at once.
    AssetsPrepared.Raise();
}

void DotsTemplateInstantiater::Describe(Type<DotsTemplateInstantiater>& type) {
    type.Field("_storage", &DotsTemplateInstantiater::_storage)
        .Field("_canvasController", &DotsTemplateInstantiater::_canvasController)
        .Field("_brushColorChanger", &DotsTemplateInstantiater::_brushColorChanger)
        .Field("_dotsRemover", &DotsTemplateInstantiater::_dotsRemover)
        .Field("_dotDefaultPosition", &DotsTemplateInstantiater::_dotDefaultPosition)
        .Field("_soundStateSetter", &DotsTemplateInstantiater::_soundStateSetter);
}

void DotsTemplateInstantiater::OnCreated() {
    _prepared = _storage->AssetsPrepared.Add(*this, &DotsTemplateInstantiater::Begin);
}

void DotsTemplateInstantiater::OnEnabled() {
    ListenWhileEnabled<LevelEndSignal>(&DotsTemplateInstantiater::CreateDotsAnimator);
}

void DotsTemplateInstantiater::Begin() {
    _queue.assign(_storage->DotsTemplates().begin(), _storage->DotsTemplates().end());
    CreateDotsAnimator();
}

void DotsTemplateInstantiater::CreateDotsAnimator() {
    // Once the ending has been signalled, further level ends do nothing, so it is sent only once.
    if (_dotsDeletedSignaled) return;
    if (_queue.empty()) {
        _dotsDeletedSignaled = true;
        return Dispatch<Tintora::GameAutomaticEndingSignal>();
    }

    // First, or the old picture would build itself again on the clear.
    if (_lastInstance) _lastInstance->Destroy();
    // Must come before `ChangeBrushColor`, which may switch a toggle on and so make a brush say
    // its colour over the spoken task.
    _soundStateSetter->SetSounPlayState(false);
    // Moved away before it is switched on, so that it doesn't take dots of the new picture from
    // where the last round ended.
    _dotsRemover->Object().SetPosition(_dotDefaultPosition->Position());
    _dotsRemover->SetEnabled(true);
    // The new picture doesn't exist yet, so it isn't made to build its dots a second time by this
    // clear.
    _canvasController->ClearCanvas();

    // A copy, since `pop_front` destroys the queue's own element.
    const GlowTemplate picture = _queue.front();
    _queue.pop_front();
    _lastInstance = Instantiate(picture.dotsAnimator, {nullptr, Vec3(0)});
    _brushColorChanger->ChangeBrushColor(picture.color);
    SayTask(picture.wordName);
}

void DotsTemplateInstantiater::SayTask(const Asset<AudioClip>& wordName) {
    const Asset<AudioClip>& question = _storage->QuestionClip();
    GameSoundsCollectionToPlay::PlaySounds({question, wordName});
    // The clips play one after the other, so their lengths add up: a question of 2 s and a word of
    // 1 s keep the brushes silent for 3 s.
    Utility::Timeout(*this, LengthOf(question) + LengthOf(wordName), [this] {
        OnTaskPlayed.Raise();
        _soundStateSetter->SetSounPlayState(true);
    });
}

}  // namespace Morwick::Glowing
