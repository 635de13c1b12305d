#pragma once

#include <optional>

#include "runtime/graphics/command_list.h"
#include "runtime/scene/component.h"

namespace Morwick::Tintora {

class CanvasController;

/// One of the canvas's two children: a plane of the page's size that shows a texture.
class CanvasLayer : public Component {
protected:
    void ShowOnPlane(const CanvasController& canvas, const Asset<Material>& material);
};

/// Holds and shows the painting.
class BackLayerController final : public CanvasLayer {
public:
    /// While it lasts, what is stamped goes into a picture of one pixel, the pixel at the page's centre at the
    /// painting's scale, and counts for nothing.
    class Rehearsal {
    public:
        explicit Rehearsal(BackLayerController& layer);
        Rehearsal(const Rehearsal&) = delete;
        Rehearsal& operator=(const Rehearsal&) = delete;
        ~Rehearsal();

    private:
        BackLayerController& _layer;
        Asset<RenderTexture> _painting;
        bool _stamped;
    };

    void Init(CanvasController& canvas);
    /// Follows the canvas's size. The render texture stays when that is unchanged.
    void SetNewSize();

    const Asset<RenderTexture>& GetRenderTexture() const { return _renderTexture; }

    /// To the page's start image, or else to the canvas's background colour.
    void Clear();
    void BlitTo(RenderTexture& target) const;
    /// Scales the source to fit.
    void BlitFrom(const Asset<Texture>& source);
    /// Draws meshes that are placed in the world into the painting, now.
    void Stamp(const CommandList& swatches);
    bool WasStampedSinceClear() const { return _stamped; }

private:
    void OnEnabled() override;
    void Show(const Asset<RenderTexture>& renderTexture);

    Handle<CanvasController> _canvas;
    Asset<Material> _material = std::make_shared<Material>();
    Asset<RenderTexture> _renderTexture;
    bool _stamped = false;
    std::optional<Rect> _rehearsed;  ///< What the picture of a rehearsal shows.
};

/// Shows the page's outline in front of the painting.
class OutlineLayerController final : public CanvasLayer {
public:
    void Init(CanvasController& canvas);
    /// Follows the canvas's size and outline.
    void SetNewSize();

    const Asset<Material>& GetMaterial() const { return _material; }

private:
    Handle<CanvasController> _canvas;
    Asset<Material> _material = std::make_shared<Material>();
};

}  // namespace Morwick::Tintora
