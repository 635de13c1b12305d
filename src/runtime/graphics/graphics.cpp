#include "runtime/graphics/graphics.h"

#include <algorithm>

#include "platform/window.h"
#include "runtime/core/screen.h"
#include "runtime/graphics/command_list.h"
#include "runtime/graphics/device.h"
#include "runtime/graphics/frame_recorder.h"

namespace Morwick::Graphics {
namespace {

/// A picture that comes a moment late is less noticeable than one with a hole in it.
constexpr int LongestWaitForTextures = 4;

Rect ToRect(Platform::PixelRect pixels) {
    return Rect::Between({pixels.x, pixels.y}, {pixels.x + pixels.width, pixels.y + pixels.height});
}

/// Rasterizes the recorded frame for the window or for reading, unless that picture is there already.
class Presenter {
public:
    void Invalidate() { _inWindow = _offScreen = std::nullopt; }

    void ShowIn(Platform::Window& window) {
        const Rect surface = ToRect(window.Surface());
        if (std::exchange(_surface, surface) != surface) _inWindow.reset();
        const std::uint64_t fingerprint = recorder.Fingerprint();
        if (fingerprint == _inWindow) return;
        const bool complete = PrepareTextures();
        _framesWaited = complete ? 0 : _framesWaited + 1;
        if (!complete && _framesWaited <= LongestWaitForTextures) return;

        // The window has no stencil buffer, since that would slow down all the frames that need none.
        const bool indirect = recorder.UsesStencil();
        if (indirect) DrawOffScreen(Device::Undecoded::Skip);
        auto& device = PerRun<Device>();
        const Rect area = ToRect(window.Viewport());
        device.SetTarget(nullptr);
        if (area != surface) device.Clear(surface, Color::Black);
        if (indirect) {
            DrawList copy;
            copy.Begin(area, area.Size());
            copy.AddQuad(MakeQuad(area), _picture);
            device.Draw(copy, area);
        } else {
            DrawPasses(area, Device::Undecoded::Skip);
        }
        window.Present();
        _inWindow = complete ? std::optional(fingerprint) : std::nullopt;
    }

    void DrawAsShown() {
        const std::uint64_t fingerprint = recorder.Fingerprint();
        if (fingerprint == _offScreen) return;
        const bool complete = PrepareTextures();
        DrawOffScreen(Device::Undecoded::Skip);
        if (complete) _offScreen = fingerprint;
    }

    const RenderTexture& Picture() {
        const std::uint64_t fingerprint = recorder.Fingerprint();
        if (fingerprint != _offScreen) DrawOffScreen(Device::Undecoded::Wait);
        _offScreen = fingerprint;
        return *_picture;
    }

    FrameRecorder recorder;
    std::int64_t framesRasterized = 0;
    std::int64_t pixelsRasterized = 0;

private:
    /// Answers whether all are decoded.
    bool PrepareTextures() const {
        bool ready = true;
        for (const auto& pass : recorder.Passes()) {
            for (const auto& batch : pass.list.Batches()) {
                if (batch.material) batch.material->Prepare();
                ready &= (!batch.texture || batch.texture->IsReady()) && (!batch.material || batch.material->IsReady());
            }
        }
        return ready;
    }

    void DrawOffScreen(Device::Undecoded undecoded) {
        if (!_picture || _picture->Size() != Screen::Size()) {
            _picture = std::make_shared<RenderTexture>(Screen::Size(), TextureOptions{.opaque = true});
        }
        _offScreen.reset();
        PerRun<Device>().SetTarget(_picture.get(), recorder.UsesStencil());
        DrawPasses(Rect::Between({0, 0}, Screen::Size()), undecoded);
    }

    void DrawPasses(Rect screen, Device::Undecoded undecoded) {
        auto& device = PerRun<Device>();
        const Vec2 scale = screen.Size() / Vec2(Screen::Size());
        if (!recorder.CoversScreen()) device.Clear(screen, Color::Black);
        for (const auto& pass : recorder.Passes()) {
            const Rect area = Rect::Between(screen.Min() + glm::round(pass.area.Min() * scale),
                                            screen.Min() + glm::round(pass.area.Max() * scale));
            const bool covered = pass.list.CoversView();
            if (covered ? !device.CanDraw(pass.list.Batches().front(), undecoded) : pass.clear.has_value()) {
                device.Clear(area, pass.clear.value_or(Color::Black));
            }
            device.Draw(pass.list, area, undecoded);
        }
        ++framesRasterized;
        pixelsRasterized += static_cast<std::int64_t>(Screen::Size().x) * Screen::Size().y;
    }

    std::optional<std::uint64_t> _inWindow, _offScreen;  ///< The fingerprints of the frames that they hold.
    Rect _surface;
    int _framesWaited = 0;
    Asset<RenderTexture> _picture;
};

}  // namespace

void Invalidate() { PerRun<Presenter>().Invalidate(); }

void RenderFrame() {
    RunGuarded("rendering", [] {
        auto& presenter = PerRun<Presenter>();
        presenter.recorder.Record();
        if (Platform::Window* window = Platform::Window::Current()) presenter.ShowIn(*window);
        PerRun<TextureBudget>().Enforce();
    });
}

Pixels ReadScreen() { return ReadScreen(Rect::Between({0, 0}, Screen::Size())); }

Pixels ReadScreen(Rect part) {
    const Vec2i origin(part.Min());
    const Vec2i min = glm::clamp(origin, Vec2i(0), Screen::Size());
    const Vec2i max = glm::clamp(origin + Vec2i(part.Size()), min, Screen::Size());
    Pixels pixels = PerRun<Device>().Read(PerRun<Presenter>().Picture(), min, max - min);
    for (Color32& pixel : pixels.All()) pixel.a = 255;
    return pixels;
}

void Rasterize() {
    PerRun<Presenter>().DrawAsShown();
    PerRun<Device>().Finish();
}

void DrawMesh(const Mesh& mesh, const Mat4& toWorld, Asset<Material> material, std::string layer) {
    PerRun<Presenter>().recorder.Add({mesh, toWorld, std::move(material), std::move(layer)});
}

void Blit(const Asset<Texture>& source, RenderTexture& target, const Asset<Material>& material) {
    const auto* drawn = dynamic_cast<const RenderTexture*>(source.get());
    if (drawn != nullptr && !material && drawn->Size() == target.Size()) return PerRun<Device>().Copy(*drawn, target);
    const Rect whole = Rect::Between({0, 0}, target.Size());
    DrawList list;
    list.Begin(whole, whole.Size());
    list.AddQuad(MakeQuad(whole), source, material ? material : std::make_shared<Material>(nullptr, Blend::Replace));
    auto& device = PerRun<Device>();
    device.SetTarget(&target);
    device.Draw(list, whole);
}

void Clear(RenderTexture& target, Color color) {
    auto& device = PerRun<Device>();
    device.SetTarget(&target);
    device.Clear(Rect::Between({0, 0}, target.Size()), color);
}

Task<> Preload(Asset<Texture> texture) {
    if (!texture || Workers::IsLockStep()) co_return;
    texture->Prepare();
    while (!texture->IsReady()) co_await NextFrame();
    PerRun<Device>().CanDraw({.texture = texture}, Device::Undecoded::Wait);
}

Stats GetStats() {
    const auto& presenter = PerRun<Presenter>();
    Stats stats{.framesRasterized = presenter.framesRasterized,
                .pixelsRasterized = presenter.pixelsRasterized,
                .textureBytes = Device::TextureBytes(),
                .programs = Device::ProgramCount()};
    for (const auto& pass : presenter.recorder.Passes()) {
        stats.drawCalls += static_cast<int>(pass.list.Batches().size());
        stats.triangles += static_cast<int>(pass.list.Geometry().triangles.size() / 3);
    }
    return stats;
}

}  // namespace Morwick::Graphics
