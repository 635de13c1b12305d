#pragma once

#include <string>
#include <vector>

#include "runtime/audio/audio_clip.h"
#include "runtime/core/reflection.h"

namespace Morwick::Books {

/// Where in a recording one word, or a few, are spoken.
struct Timing {
    static void Describe(Type<Timing>& type);

    float StartPosition = 0;  ///< In seconds, as is the end.
    float EndPosition = 0;
    std::string Name;
    std::string Text;
    Rect Rectangle;
    Morwick::Color Color;
    bool IsEndTiming = false;  ///< The last one of its page.
};

/// A text, its recording, and the timings that tie the two together, in the order they are spoken.
class PhraseAsset final : public Resource {
public:
    static void Describe(Type<PhraseAsset>& type);

    Asset<AudioClip> Clip;
    std::string Text;
    std::vector<Timing> Timings;
    int StartTimingId = 0;  ///< The first timing of the first page.
};

}  // namespace Morwick::Books
