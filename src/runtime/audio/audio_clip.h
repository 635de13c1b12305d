#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/core/resource.h"

namespace Morwick {

namespace Platform {
struct ISoundStream;
}

/// A sound of a known length. It holds no samples: the device decodes it while it plays.
class AudioClip final : public Resource {
public:
    using StreamFactory = std::function<std::unique_ptr<Platform::ISoundStream>()>;

    /// A clip that only takes time, for tests.
    static Asset<AudioClip> Silent(float seconds, std::string name = {});

    AudioClip(float seconds, StreamFactory makeStream) : _length(seconds), _makeStream(std::move(makeStream)) {}

    /// In seconds.
    float Length() const { return _length; }
    /// Null for a silent clip.
    std::unique_ptr<Platform::ISoundStream> MakeStream() const;

private:
    float _length;
    StreamFactory _makeStream;
};

/// In seconds; 0 for no clip.
inline float LengthOf(const Asset<AudioClip>& clip) { return clip ? clip->Length() : 0; }

struct ContentEntry;
/// The loader of the content kind "clip".
Asset<Resource> LoadAudioClip(const ContentEntry& entry);

}  // namespace Morwick
