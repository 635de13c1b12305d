/*
 * Two planes show the canvas's pictures, and the back one also holds the painting as a render
 * texture. Init must run first, since the other steps read `_canvas`. SetNewSize swaps in a
 * texture of the right size and rebuilds the plane, while Clear, BlitFrom and Stamp write into
 * whichever texture is current. A Rehearsal relies on that: it puts a tiny texture in its place
 * and later restores the painting.
 */
#include "painting/layers.h"

#include "painting/canvas.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/mesh_renderer.h"

namespace Morwick::Tintora {

void CanvasLayer::ShowOnPlane(const CanvasController& canvas, const Asset<Material>& material) {
    MeshRenderer& renderer = Find<MeshRenderer>() ? Get<MeshRenderer>() : Object().Add<MeshRenderer>();
    renderer.SetLayer(canvas.Layer());
    renderer.SetMaterial(material);
    // Without this, each change of size would add another quad to the reused renderer's mesh. A
    // canvas of 800 by 600 gets one from (-400, -300) to (400, 300).
    renderer.GetMesh().Clear();
    renderer.GetMesh().AddQuad(MakeQuad(Rect::Between(-canvas.Size() / 2.0F, canvas.Size() / 2.0F)));
}

void BackLayerController::Init(CanvasController& canvas) {
    _canvas = canvas;
    _material->SetBlend(canvas.DefaultBGColor().a == 1 ? Blend::Replace : Blend::Normal);
    SetNewSize();
}

void BackLayerController::SetNewSize() {
    // Nothing is copied from the old texture, so a change of size drops the painting.
    if (!_renderTexture || _renderTexture->Size() != _canvas->RenderTextureSize()) {
        Show(std::make_shared<RenderTexture>(_canvas->RenderTextureSize(),
                                             TextureOptions{.filter = TextureFilter::Nearest}));
        _renderTexture->SetName("back layer");
    }
    ShowOnPlane(*_canvas, _material);
}

void BackLayerController::Clear() {
    if (const Asset<Texture> startImage = _canvas->GetPageConfig()->StartImageTexture()) {
        BlitFrom(startImage);
    } else {
        Graphics::Clear(*_renderTexture, _canvas->DefaultBGColor());
    }
    _stamped = false;
}

void BackLayerController::BlitTo(RenderTexture& target) const { Graphics::Blit(_renderTexture, target); }

void BackLayerController::BlitFrom(const Asset<Texture>& source) { Graphics::Blit(source, *_renderTexture); }

void BackLayerController::Stamp(const CommandList& swatches) {
    if (swatches.IsEmpty()) return;
    // The rectangle is the part of the world that fills the texture: the whole page, or one
    // pixel's worth in a rehearsal.
    swatches.DrawInto(*_renderTexture, _rehearsed.value_or(_canvas->WorldRect()));
    _stamped = true;
}

BackLayerController::Rehearsal::Rehearsal(BackLayerController& layer)
    : _layer(layer), _painting(layer._renderTexture), _stamped(layer._stamped) {
    // Assigned directly rather than through Show, so the material goes on showing the painting.
    layer._renderTexture =
        std::make_shared<RenderTexture>(Vec2i(1), _painting ? _painting->Options() : TextureOptions());
    // At the painting's scale, so that the stamps are sampled as in a stroke.
    const Rect page = layer._canvas->WorldRect();
    // A page 1024 units wide on a texture 512 pixels wide gives 2 units a pixel, so the rectangle
    // reaches 1 unit to either side of the centre.
    const Vec2 pixel = _painting ? page.Size() / Vec2(_painting->Size()) : Vec2(1);
    layer._rehearsed = Rect::Between(page.Center() - pixel / 2.0F, page.Center() + pixel / 2.0F);
}

BackLayerController::Rehearsal::~Rehearsal() {
    _layer._renderTexture = _painting;
    _layer._stamped = _stamped;
    _layer._rehearsed.reset();
}

void BackLayerController::OnEnabled() { ListenWhileEnabled<WaterColoringEndingSignal>(&BackLayerController::Show); }

void BackLayerController::Show(const Asset<RenderTexture>& renderTexture) {
    // Null leaves the present painting in place.
    if (!renderTexture) return;
    _renderTexture = renderTexture;
    _material->SetTexture(Material::MainTexture, renderTexture);
}

void OutlineLayerController::Init(CanvasController& canvas) {
    _canvas = canvas;
    SetNewSize();
}

void OutlineLayerController::SetNewSize() {
    _material->SetTexture(Material::MainTexture, _canvas->OutlineTexture());
    ShowOnPlane(*_canvas, _material);
}

}  // namespace Morwick::Tintora
