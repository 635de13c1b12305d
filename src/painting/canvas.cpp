#include "painting/canvas.h"

#include "games/framework/game_loader.h"
#include "painting/swatches.h"
#include "platform/files.h"
#include "runtime/core/screen.h"
#include "runtime/graphics/graphics.h"
#include "runtime/input/input.h"
#include "runtime/services/folders.h"

namespace Morwick::Tintora {
namespace {

constexpr float InputShareOfScreen = 0.82F;
constexpr int SaveQuality = 100;

/// The save that is under way, which may be that of an earlier scene.
struct PendingSave {
    /// So that a page is never read, or written again, before its last save is on disk.
    static void Finish() {
        if (!PerRun<PendingSave>().writing.IsCompleted()) Workers::WaitUntilIdle();
    }

    Task<> writing;
};

/// Escapes whatever would lead out of the folder.
std::string FileNameOf(const PageConfig& page) {
    std::string name;
    for (const char letter : page.UniqueId()) {
        const bool plain = letter != '/' && letter != '\\' && letter != '\0';
        name += plain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<int>(letter));
    }
    return name + ".jpg";
}

}  // namespace

/// A saved painting that is read on a worker.
struct CanvasController::SavedPainting {
    /// Leaves both empty when there is no file.
    void Read() {
        if (!Platform::FileExists(path)) return;
        try {
            pixels = Pixels::FromFile(path);
        } catch (const FormatError& error) {
            problem = error.what();
        }
    }

    std::string path;
    bool isQueued = false;  ///< Handed to a worker, which alone may then touch what follows until it is done.
    std::optional<Pixels> pixels;
    std::string problem;
};

void CanvasController::Describe(Type<CanvasController>& type) {
    type.Field("CamMaxZoomInPercent", &CanvasController::_camMaxZoomInPercent)
        .Field("OutlineLayerOffset", &CanvasController::_outlineLayerOffset)
        .Field("BackLayerOffset", &CanvasController::_backLayerOffset)
        .Field("BrushOffset", &CanvasController::_brushOffset)
        .Field("HistorySize", &CanvasController::_historySize)
        .Field("DefaultBGColor", &CanvasController::_defaultBGColor)
        .Field("ForceClearOnStart", &CanvasController::_forceClearOnStart)
        .Field("InputTresholdMargin", &CanvasController::_inputTresholdMargin)
        .Field("Layer", &CanvasController::_layer)
        .Field("SaveOnQuit", &CanvasController::_saveOnQuit)
        .Method("ClearCanvas", &CanvasController::ClearCanvas)
        .Method("ForceClearCanvas", &CanvasController::ForceClearCanvas)
        .Method("Undo", &CanvasController::Undo)
        .Method("Redo", &CanvasController::Redo)
        .Method("SaveChangesToDisk", &CanvasController::SaveChangesToDisk);
}

void CanvasController::OnCreated() {
    MeshPool::Instance();
    if (_defaultBGColor.a > 0 && _defaultBGColor.a < 1) {
        Log::Warning(
            "You can use only opaque color (a=1.0f) or totaly transparent (color = (0,0,0,0)). As your alpha is less "
            "than 1 i'll change Default BG color to (0,0,0,0)");
        _defaultBGColor = Color::Clear;
    }
    SetActivePageConfig(GameLoader::GetLastSavedGame<PageConfig>());
}

void CanvasController::OnEnabled() {
    ListenWhileEnabled<GameAutomaticEndingSignal>(&CanvasController::SaveChangesToDisk);
}

void CanvasController::OnUpdate() {
    // Making a texture for the history takes much of a frame on a software renderer. So none is made while the page
    // opens, nor while a finger paints; a snapshot that finds none free makes its own.
    constexpr int OpeningFrames = 20;
    const bool painting = Input::IsMouseHeld() || !Input::Touches().empty();
    if (_undoManager && ++_framesShown > OpeningFrames && !painting) _undoManager->PrepareNextTexture();
}

void CanvasController::OnQuit() {
    if (_saveOnQuit) Save();
}

void CanvasController::OnDestroyed() {
    if (_pageConfig) _pageConfig->Release();
}

void CanvasController::SetActivePageConfig(Asset<PageConfig> page) {
    if (!page)
        return Log::Error("You have to provide page config for this component or set AppData.SelectedPageConfig");
    _pageConfig = page;
    SetUpPage(std::move(page));
}

Task<> CanvasController::SetUpPage(Asset<PageConfig> page) {
    // Everything is loaded before anything changes, so that a failure leaves the present page whole.
    const Vec2 size = co_await page->GetSize();
    Asset<Texture> outline, region;
    if (const auto advanced = std::dynamic_pointer_cast<AdvancedPageConfig>(page)) {
        outline = co_await advanced->OutlineTexture();
        region = co_await advanced->RegionTexture();
    }
    _pageConfig = _paintedPage = page;
    _size = size;
    _outlineTexture = outline;
    _regionTexture = region;
    _loading = nullptr;         // That of the page before.
    Graphics::Preload(region);  // Or the first stroke would wait for it.

    const Vec2 screen = Screen::Size();
    const Vec2 centre = Object().Position();
    const Vec2 reach(InputShareOfScreen * screen.x / screen.y * size.y / 2,
                     size.y / 2 + static_cast<float>(_inputTresholdMargin));
    _inputBounds = Rect::Between(centre - reach, centre + reach);

    SetUpLayers();
    if (_undoManager) {
        _undoManager->Reinit(RenderTextureSize());
    } else {
        _undoManager = std::make_unique<UndoManager>(RenderTextureSize(), _historySize);
    }
    _undoManager->PrepareNextTexture();  // The textures follow, a few frames apart.
    _framesShown = 0;
    LoadFromDiskOrClear();
    OnPageChange.Raise(page);
}

template <class LayerController>
LayerController& CanvasController::AddLayer(std::string name, float z) {
    SceneObject& child = SceneObject::Create(std::move(name), &Object());
    child.SetLocalPosition({0, 0, z});
    auto& layer = child.Add<LayerController>();
    layer.Init(*this);
    return layer;
}

void CanvasController::SetUpLayers() {
    if (_backLayer) {
        _backLayer->SetNewSize();
    } else {
        _backLayer = AddLayer<BackLayerController>("BackLayer", _backLayerOffset);
    }
    if (_outlineLayer) {
        _outlineLayer->Object().SetActive(HasOutline());
        _outlineLayer->SetNewSize();
    } else if (HasOutline()) {
        _outlineLayer = AddLayer<OutlineLayerController>("Outline", _outlineLayerOffset);
    }
}

void CanvasController::LoadFromDiskOrClear() {
    if (_paintedPage->Name().empty()) return ClearCanvas();
    const bool isSaving = !PerRun<PendingSave>().writing.IsCompleted();
    if (!isSaving && !Platform::FileExists(SaveFilePath())) return ClearCanvas();
    _backLayer->Clear();  // What shows until it is read.
    _loading = std::make_shared<SavedPainting>(SavedPainting{.path = SaveFilePath()});
    ReadFromDisk(_loading);
}

Task<> CanvasController::ReadFromDisk(std::shared_ptr<SavedPainting> painting) {
    // A page is never read before its last save is on disk.
    while (!PerRun<PendingSave>().writing.IsCompleted()) co_await NextFrame();
    if (_loading != painting) co_return;
    painting->isQueued = true;
    const Task<> reading = Workers::Run([painting] { painting->Read(); });
    co_await reading;
    if (_loading == painting) FinishLoading();
}

void CanvasController::FinishLoading() {
    const std::shared_ptr<SavedPainting> painting = std::exchange(_loading, nullptr);
    if (!painting) return;
    if (painting->isQueued) {
        Workers::WaitUntilIdle();
    } else {
        PendingSave::Finish();
        painting->Read();
    }
    if (painting->pixels) {
        _backLayer->BlitFrom(std::make_shared<Texture>(std::move(*painting->pixels)));
        _undoManager->AddSnapshotOf(*_backLayer);
        return;
    }
    if (!painting->problem.empty()) {
        Log::Warning("A saved painting can't be read, so its page starts clean: {}", painting->problem);
        Platform::SetFileAside(painting->path);
    }
    ClearCanvas();
}

void CanvasController::ClearCanvas() {
    if (!IsReady()) return;
    FinishLoading();
    // A stroke that is still going on has painted, but is not in the history yet.
    if (!_undoManager->IsCurrentCommandClearCanvas() || _backLayer->WasStampedSinceClear()) ForceClearCanvas();
    OnCanvasCleared.Raise();
    Dispatch<CanvasClearedSignal>();
}

void CanvasController::ForceClearCanvas() {
    if (!IsReady()) return;
    FinishLoading();
    _backLayer->Clear();
    _undoManager->AddNewCommandToHistory(std::make_unique<ClearCanvasCommand>(*_backLayer));
}

void CanvasController::Undo() {
    if (!IsReady()) return;
    FinishLoading();
    _undoManager->Undo();
}

void CanvasController::Redo() {
    if (!IsReady()) return;
    FinishLoading();
    _undoManager->Redo();
}

void CanvasController::SaveChangesToDisk() { SaveAtEndOfFrame(); }

Task<> CanvasController::SaveAtEndOfFrame() {
    co_await EndOfFrame();
    Save();
}

void CanvasController::Save() {
    if (!IsReady()) return;
    FinishLoading();
    PendingSave::Finish();
    const auto picture = std::make_shared<const Pixels>(ExportResultImage());
    PerRun<PendingSave>().writing = Workers::Run([picture, path = SaveFilePath()] { WritePainting(*picture, path); });
}

void CanvasController::WritePainting(const Pixels& picture, const std::string& path) {
    try {
        Platform::WriteFile(path, picture.EncodeJpg(SaveQuality));
    } catch (const Platform::FileError& error) {
        Log::Error("The painting can't be saved: {}", error.what());
    }
}

Pixels CanvasController::ExportResultImage() const {
    if (!HasOutline()) return _backLayer->GetRenderTexture()->ReadPixels();
    // A free texture of the history will do: making one of this size takes most of a frame on a software renderer.
    Asset<RenderTexture> borrowed = _undoManager ? _undoManager->BorrowFreeTexture() : nullptr;
    const Asset<RenderTexture> picture = borrowed && borrowed->Size() == _backLayer->GetRenderTexture()->Size()
                                             ? borrowed
                                             : std::make_shared<RenderTexture>(_backLayer->GetRenderTexture()->Size());
    _backLayer->BlitTo(*picture);
    Graphics::Blit(_outlineTexture, *picture, _outlineLayer->GetMaterial());
    Pixels pixels = picture->ReadPixels();
    if (borrowed) _undoManager->ReleaseRenderTexture(std::move(borrowed));
    return pixels;
}

std::string CanvasController::SaveDirectory() { return Folders::PersistentData() + "/Saves"; }

std::string CanvasController::SaveFilePath() const {
    if (!_paintedPage) throw InvalidOperationError("The canvas has no page");
    return SaveDirectory() + "/" + FileNameOf(*_paintedPage);
}

bool CanvasController::IsWithinInputRect(Vec2 worldPosition) const {
    const Vec2 offset = glm::abs(worldPosition - _inputBounds.Center());
    return IsReady() && offset.x <= _inputBounds.width / 2 && offset.y <= _inputBounds.height / 2;
}

Rect CanvasController::WorldRect() const {
    const Vec2 centre = Object().Position();
    return Rect::Between(centre - _size / 2.0F, centre + _size / 2.0F);
}

}  // namespace Morwick::Tintora
