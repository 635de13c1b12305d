#pragma once

#include "painting/history.h"
#include "painting/page_config.h"
#include "painting/signals.h"

namespace Morwick::Tintora {

/// The painting surface. When it is created it takes the launched game as its page, sizes itself to it (one world unit
/// is one pixel of the painting), and restores the saved painting or clears.
///
/// A saved painting is read off the frame loop, and the page shows clean until it is. Whatever would draw, clear, step
/// through the history or save before then waits for it, so that nothing is painted under it or saved without it.
class CanvasController final : public Component {
public:
    /// Fields: `CamMaxZoomInPercent`, `OutlineLayerOffset`, `BackLayerOffset`, `BrushOffset`, `HistorySize`,
    /// `DefaultBGColor`, `ForceClearOnStart`, `InputTresholdMargin`, `Layer`, `SaveOnQuit`.
    /// Scenes can call `ClearCanvas`, `ForceClearCanvas`, `Undo`, `Redo` and `SaveChangesToDisk`.
    static void Describe(Type<CanvasController>& type);

    /// Done when it returns if the page's model is cached, as it is in a scene reached by a launch, but for reading the
    /// saved painting.
    void SetActivePageConfig(Asset<PageConfig> page);
    const Asset<PageConfig>& GetPageConfig() const { return _pageConfig; }
    /// False until a page has been set up. Until then there are no layers, and nothing can be drawn, cleared or saved.
    bool IsReady() const { return _undoManager != nullptr; }

    /// Records no second clear of a clean page, but always tells its listeners.
    void ClearCanvas();
    /// Always records a clear, and tells nobody.
    void ForceClearCanvas();
    void Undo();
    void Redo();
    /// Shows the saved painting now if it is still being read, and waits for it. Call it before a stroke begins.
    void FinishLoading();

    /// Writes the painting at the end of this frame, off the frame loop. The earlier file stays until that is done.
    void SaveChangesToDisk();
    /// The painting with the outline over it.
    Pixels ExportResultImage() const;
    /// Replaces the file in one step, or logs why it can't. Safe on any thread.
    static void WritePainting(const Pixels& picture, const std::string& path);
    static std::string SaveDirectory();
    std::string SaveFilePath() const;

    /// The input rectangle is as wide as 82% of the screen, and reaches a margin above and below the page.
    bool IsWithinInputRect(Vec2 worldPosition) const;

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    Vec2i RenderTextureSize() const { return glm::max(glm::ceil(_size), 1.0F); }
    /// Where the page lies.
    Rect WorldRect() const;
    /// A point of the world in the page's texture coordinates.
    Vec2 ToUv(Vec2 worldPosition) const { return (worldPosition - Vec2(Object().Position())) / _size + 0.5F; }

    bool HasOutline() const { return _outlineTexture != nullptr; }
    const Asset<Texture>& OutlineTexture() const { return _outlineTexture; }
    const Asset<Texture>& RegionTexture() const { return _regionTexture; }
    Color DefaultBGColor() const { return _defaultBGColor; }
    float CamMaxZoomInPercent() const { return _camMaxZoomInPercent; }
    float BrushOffset() const { return _brushOffset; }
    /// The layer of its pictures, by which its camera picks them out.
    const std::string& Layer() const { return _layer; }

    BackLayerController& BackLayer() const { return *_backLayer; }
    /// Null until it is ready.
    UndoManager* GetUndoManager() const { return _undoManager.get(); }

    /// After each page set-up.
    Event<const Asset<PageConfig>&> OnPageChange;
    /// For icon writers, with a path. The canvas itself never raises it.
    Event<const std::string&> OnSaveTheIcon;
    Event<> OnCanvasCleared;

private:
    struct SavedPainting;

    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnQuit() override;
    void OnDestroyed() override;

    Task<> SetUpPage(Asset<PageConfig> page);
    void SetUpLayers();
    template <class LayerController>
    LayerController& AddLayer(std::string name, float z);
    void LoadFromDiskOrClear();
    Task<> ReadFromDisk(std::shared_ptr<SavedPainting> painting);
    Task<> SaveAtEndOfFrame();
    void Save();

    float _camMaxZoomInPercent = 500;
    float _outlineLayerOffset = -25;
    float _backLayerOffset = 100;
    float _brushOffset = 50;
    int _historySize = 10;
    Color _defaultBGColor = Color::Black;
    bool _forceClearOnStart = false;  ///< Not consulted.
    int _inputTresholdMargin = 300;
    std::string _layer = "Default";
    bool _saveOnQuit = false;

    Asset<PageConfig> _pageConfig;
    Asset<PageConfig> _paintedPage;  ///< The one that the layers show, which lags behind while a page loads.
    Vec2 _size{0};
    Rect _inputBounds;
    Asset<Texture> _outlineTexture;
    Asset<Texture> _regionTexture;
    Handle<BackLayerController> _backLayer;
    Handle<OutlineLayerController> _outlineLayer;
    std::unique_ptr<UndoManager> _undoManager;
    int _framesShown = 0;                     ///< Of the present page.
    std::shared_ptr<SavedPainting> _loading;  ///< While the saved painting is read.
};

}  // namespace Morwick::Tintora
