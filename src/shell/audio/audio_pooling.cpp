/*
 * Plays one-shot clips on pooled audio sources. A source is taken, started and named after its
 * clip, and a coroutine then polls it and gives it back once it is silent. The pool makes its
 * sources through `CreateAudioSource`.
 */
#include "shell/audio/audio_pooling.h"

#include "runtime/audio/audio_source.h"

namespace Morwick {

namespace {

constexpr const char* EmptyName = "Empty";

}  // namespace

void AudioPooling::Describe(Type<AudioPooling>& type) {
    type.Field("_poolCapacity", &AudioPooling::_poolCapacity)
        .Field("_delayToRelease", &AudioPooling::_delayToRelease)
        .Method("PlaySoundOneShot", &AudioPooling::PlaySoundOneShot);
}

void AudioPooling::OnCreated() {
    _objectPool.emplace([this] { return CreateAudioSource(); }, _poolCapacity);
}

void AudioPooling::PlaySoundOneShot(const Asset<AudioClip>& clip) {
    // Returning before a source is taken means that nothing has to be given back.
    if (!clip || !Object().IsActiveInHierarchy()) return;
    const Handle<AudioSource> source = _objectPool->GetItem();
    source->PlayOneShot(clip);
    source->Object().SetName(clip->Name());
    ReleaseWhenSilent(source);
}

Handle<AudioSource> AudioPooling::CreateAudioSource() {
    return SceneObject::Create(EmptyName, &Object()).Add<AudioSource>();
}

// The handle comes by value, because the coroutine outlives the caller's reference. A source may
// return up to `_delayToRelease` seconds after its clip ends.
Step AudioPooling::ReleaseWhenSilent(Handle<AudioSource> source) {
    while (source->IsPlaying()) co_await Seconds(_delayToRelease);
    ReleaseAudioSource(source);
}

void AudioPooling::ReleaseAudioSource(const Handle<AudioSource>& source) {
    source->Object().SetName(EmptyName);
    _objectPool->ReleaseItem(source);
}

}  // namespace Morwick
