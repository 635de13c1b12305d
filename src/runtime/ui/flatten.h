#pragma once

#include <functional>
#include <optional>

#include "runtime/graphics/draw_list.h"
#include "runtime/scene/component.h"

namespace Morwick {

class RenderTexture;

/// Draws its object and all below it as one picture, made once, as a tile of a list: one unscaled picture costs the
/// software rasterizer a fraction of the scaled and layered ones that it holds, and a list that scrolls moves its
/// tiles' pictures. While the picture moves it stays in whole pixels; once it lies still again it is made anew where
/// it lies, so that what is on show at rest is what drawing the object and its children gives, pixel for pixel.
///
/// While what they show changes from frame to frame, as a tile that is pressed, they are drawn as themselves, and
/// so is what draws with a material or a mask, what is on a turned view, what can't be seen, and what has lain still
/// for a few seconds.
class FlattenWhileMoving final : public Component {
public:
    /// Frames that what it shows must have stayed the same, at rest, before it is made into a picture.
    static constexpr int StillFrames = 8;
    /// Pictures made in one frame, at most, so that a list coming to rest costs no frame much.
    static constexpr int MostMadeInAFrame = 4;
    /// Frames at rest after which it is drawn as itself again, without the picture or the comparison that keeps it,
    /// which cost a little in every frame of a screen where nothing moves.
    static constexpr int RestingFrames = 180;
    /// Frames for which a picture that one gave up, as it went out of sight or changed, is kept for the next that
    /// needs one of its size.
    static constexpr int SpareFrames = 600;

    /// Adds to `list` what `drawTree` adds of the object and all below it, or the picture of that.
    void Draw(DrawList& list, const std::function<void(DrawList&)>& drawTree);
    /// Whether the last frame showed the picture.
    bool IsFlat() const { return _flat; }
    /// The picture, if it holds one.
    const RenderTexture* Picture() const { return _picture.get(); }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Of what the list holds, as seen from `anchor`, so that it is the same wherever that lies.
    static std::uint64_t FingerprintFrom(const DrawList& list, Vec2 anchor, float pixelsPerUnit);
    /// Draws the list into the picture, which then holds the whole pixels of its list's own from `min` to `max`, and
    /// may hold a few clear pixels more in each direction.
    void MakePicture(const DrawList& drawn, Vec2 gridOrigin, Vec2i min, Vec2i max);

    DrawList _drawn;
    Asset<RenderTexture> _picture;
    std::uint64_t _held = 0;  ///< The fingerprint of what the picture holds.
    std::uint64_t _last = 0;  ///< That of the last frame.
    Vec2 _pictureMin{0};      ///< Where the picture lay in its list's pixels, when made.
    Vec2 _madeAt{0};          ///< Where the object lay then.
    std::optional<Vec2> _lastAt;
    /// Where all that the object and its children drew lay, in the last frame that drew them, from the object.
    std::optional<Rect> _reach;
    int _still = 0;
    bool _flat = false;
};

}  // namespace Morwick
