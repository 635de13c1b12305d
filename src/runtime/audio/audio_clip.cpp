/*
 * Builds clips from a length and a way to open their sound, which is put off until a stream is
 * asked for.
 */
#include "runtime/audio/audio_clip.h"

#include "platform/audio_device.h"
#include "runtime/scene/content.h"

namespace Morwick {

Asset<AudioClip> AudioClip::Silent(float seconds, std::string name) {
    auto clip = std::make_shared<AudioClip>(seconds, nullptr);
    clip->SetName(std::move(name));
    return clip;
}

std::unique_ptr<Platform::ISoundStream> AudioClip::MakeStream() const { return _makeStream ? _makeStream() : nullptr; }

Asset<Resource> LoadAudioClip(const ContentEntry& entry) {
    // The path is copied into the factory, which may be called after `entry` is gone.
    return std::make_shared<AudioClip>(entry.details.At("length").AsFloat(),
                                       [path = entry.path] { return Platform::StreamVorbisFile(path); });
}

}  // namespace Morwick
