#pragma once

#include <optional>

#include "foundation/object_pool.h"
#include "runtime/scene/component.h"

namespace Morwick {

class AudioClip;
class AudioSource;

/// Lets short sounds overlap, each on a source of its own. A source's object is named after its clip while it plays.
class AudioPooling final : public Component {
public:
    static void Describe(Type<AudioPooling>& type);

    /// The pool grows when all its sources are busy.
    void PlaySoundOneShot(const Asset<AudioClip>& clip);

    Handle<AudioSource> CreateAudioSource();
    void ReleaseAudioSource(const Handle<AudioSource>& source);

private:
    void OnCreated() override;
    Step ReleaseWhenSilent(Handle<AudioSource> source);

    int _poolCapacity = 3;
    float _delayToRelease = 0.1F;  ///< Seconds between two checks of a playing source.
    std::optional<ObjectPool<Handle<AudioSource>>> _objectPool;
};

}  // namespace Morwick
