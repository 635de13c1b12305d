/*
 * Loads a nursery rhyme into the scene and lets its scroller drive the reading. A page that snaps
 * into place makes Narrator dispatch a signal to read it and TextClickStateSetter switch the
 * tappable words; when a page has been read, AutoPlayer may move the scroller on, which leads to
 * the next snap.
 */
#include "books/rhymes.h"

#include "books/signals.h"
#include "games/framework/game_loader.h"
#include "runtime/graphics/camera.h"

namespace Morwick::Rhymes {

void NurseryRhymeData::Describe(Type<NurseryRhymeData>& type) {
    type.Base<BaseGameData>().Field("_gameModelAsset", &NurseryRhymeData::_gameModelAsset);
}

void NurseryRhymeAssetLoader::Describe(Type<NurseryRhymeAssetLoader>& type) {
    type.Field("_nurseryRhymeData", &NurseryRhymeAssetLoader::_nurseryRhymeData);
}

Task<> NurseryRhymeAssetLoader::Load() {
    const auto launched = GameLoader::GetLastSavedGame<NurseryRhymeData>();
    const auto loading =
        GameLoader::GetLastSavedGameLoadedModel<GameLoadedModel>(launched ? launched : _nurseryRhymeData);
    const auto model = co_await loading;
    Instantiate(model->GetContainer<GameAssetContainer>().Object());
}

void CanvasCameraSetter::OnCreated() {
    for (const auto& canvas : _canvases) canvas->SetCamera(Camera::Main());
}

void Narrator::Describe(Type<Narrator>& type) {
    type.Field("_scrollSnapBehaviour", &Narrator::_scrollSnapBehaviour).Field("_startDelay", &Narrator::_startDelay);
}

void Narrator::OnStart() {
    // Unscaled, so the delay passes even while the game's time scale is 0.
    _delayTween = Tweens::DelayedCall(*this, _startDelay, [this] { NarratePage(0); }).SetUnscaled();
}

void Narrator::NarratePage(int page) {
    // A page that snaps before the start delay is over cancels it; otherwise page 0 would be read
    // over that page.
    _delayTween.Kill();
    Dispatch<Books::PlayPageSyncSignal>(page, 0);
}

void TextClickStateSetter::Describe(Type<TextClickStateSetter>& type) {
    type.Field("_pageVoxlineer", &TextClickStateSetter::_pageVoxlineer)
        .Field("_scrollSnapBehaviour", &TextClickStateSetter::_scrollSnapBehaviour);
}

void TextClickStateSetter::OnCreated() {
    _wordClicks.Collect(*_pageVoxlineer);
    // The first page is shown without waiting for a snap.
    OnPageSnap(0);
}

void AutoPlayer::Describe(Type<AutoPlayer>& type) {
    type.Field("_voxline", &AutoPlayer::_voxline)
        .Field("_scrollSnap", &AutoPlayer::_scrollSnap)
        .Field("_autoPlayOnStart", &AutoPlayer::_autoPlayOnStart);
}

void AutoPlayer::OnEnabled() {
    ListenWhileEnabled<Books::PageSyncCompleteSignal>(&AutoPlayer::OnPageRead);
    ListenWhileEnabled<Books::AutoPlaySignal>([this](bool autoPlay) {
        _autoPlay = autoPlay;
        // Switched on in silence, auto play moves on at once, as no page end is coming to trigger
        // it. During a reading it waits for PageSyncCompleteSignal. The flag is set first because
        // OnPageRead tests it.
        if (_voxline->IsPlaying() == false) OnPageRead();
    });
}

void AutoPlayer::OnPageRead() {
    if (_autoPlay) _scrollSnap->SnapToNextContent();
}

}  // namespace Morwick::Rhymes
