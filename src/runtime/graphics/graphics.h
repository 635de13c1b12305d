#pragma once

#include "runtime/graphics/material.h"
#include "runtime/graphics/mesh.h"

/// The render phase, and drawing outside it.
///
/// Every frame is recorded, but it is rasterized only for a window and when it differs from the last one, or when its
/// pixels are asked for. Without a window, a context is made off screen when one is first needed.
namespace Morwick::Graphics {

/// Has the next frame shown even if nothing changed, as after the window was uncovered.
void Invalidate();

/// Records the frame, and shows it in the window. For the frame loop, which says whether the user touched the screen or
/// the keys in this step, or holds a finger down: a scene at rest is shown less often.
void RenderFrame(bool input);

/// The last recorded frame at the logical screen's size, or a part of it (which is cut to the screen). At the end of a
/// frame that is the frame itself.
Pixels ReadScreen();
Pixels ReadScreen(Rect part);
/// Rasterizes the last recorded frame off screen as the window would show it, unless it is the same as before, and
/// waits for it: a picture that is still being decoded is left out. For measuring; `Invalidate` first has it redrawn.
void Rasterize();

/// From now on each frame drawn off screen is also drawn in full, and an error is logged where the two differ: for
/// tests of drawing only what changed.
void CheckDamage(bool checked);

/// Shows a mesh in this frame only, sorted by the z of `toWorld` in the default sorting layer.
void DrawMesh(const Mesh& mesh, const Mat4& toWorld, Asset<Material> material, std::string layer = "Default");

/// Stretches `source` over all of `target`, now: replacing what is there, or as the `_MainTex` of a material.
void Blit(const Asset<Texture>& source, RenderTexture& target, const Asset<Material>& material = nullptr);
void Clear(RenderTexture& target, Color color);
/// Sends a texture to the device ahead of its first use, so that this costs no time: in the first frame in which it is
/// decoded, which is done off the frame loop. In lock-step, where a picture is decoded only when it is needed, it does
/// nothing.
Task<> Preload(Asset<Texture> texture);

struct Stats {
    int drawCalls = 0;  ///< Of the last recorded frame, as is `triangles`.
    int triangles = 0;
    std::int64_t framesRasterized = 0;
    /// Of the logical screen, over all frames rasterized: each frame counts the pixels that it drew anew once.
    std::int64_t pixelsRasterized = 0;
    /// Of those frames, the ones drawn over a picture of all that lay beneath their changes.
    std::int64_t framesOverUnderLayer = 0;
    int batchesBeneath = 0;        ///< That the picture held, in the last frame drawn over it.
    std::size_t textureBytes = 0;  ///< On the device.
    int programs = 0;              ///< Made on the device, each at its first use.
};

Stats GetStats();

}  // namespace Morwick::Graphics
