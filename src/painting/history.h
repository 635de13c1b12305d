#pragma once

#include <deque>
#include <memory>

#include "painting/layers.h"
#include "platform/memory.h"

namespace Morwick::Tintora {

/// An entry of the history: something that can put the painting into the state it describes.
struct ICanvasCommand {
    virtual ~ICanvasCommand() = default;

    virtual void Record() = 0;
    virtual void Apply() = 0;
    virtual void Release() = 0;
};

/// The textures for snapshots, `poolSize` of them. They are made ahead of the snapshots that take them, so that a
/// snapshot is one copy and no allocation; but one at a time, since making them all would stall a frame.
class RenderTexturePool {
public:
    RenderTexturePool(Vec2i textureSize, int poolSize) : _textureSize(textureSize), _poolSize(poolSize) {}

    Vec2i TextureSize() const { return _textureSize; }
    /// Whether one can be fetched, as it is free or yet to be made.
    bool HasItems() const { return !_texturePool.empty() || _made < _poolSize; }
    /// Makes the next texture, unless all are made or the pages for it are still being readied.
    void MakeNext();
    /// Makes one only when none is free, which happens only when snapshots come faster than `MakeNext`.
    Asset<RenderTexture> Fetch();
    /// One that is free, or else none.
    Asset<RenderTexture> TakeFree();
    void Release(Asset<RenderTexture> texture) { _texturePool.push_back(std::move(texture)); }

private:
    void AddTexture();

    Vec2i _textureSize;
    int _poolSize;
    int _made = 0;
    std::deque<Asset<RenderTexture>> _texturePool;  ///< Those that are free.
    std::unique_ptr<Platform::WarmPages> _warming;  ///< The pages of the next one.
};

/// The canvas's undo history. It keeps `historySize` snapshots at most, and the oldest go first.
class UndoManager {
public:
    UndoManager(Vec2i textureSize, int historySize) : _historySize(historySize), _rtPool(textureSize, historySize) {}
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;

    /// Forgets everything, for a new page.
    void Reinit(Vec2i textureSize);
    /// Makes one more texture for snapshots, until there are `historySize`; call it once a frame.
    void PrepareNextTexture() { _rtPool.MakeNext(); }

    bool HasUndo() const { return _applied > 1; }
    bool HasRedo() const { return _applied < _commandHistory.size(); }
    void Undo();
    void Redo();

    /// Takes a recorded command. What was undone is gone for good.
    void AddNewCommandToHistory(std::unique_ptr<ICanvasCommand> command);
    /// Records a snapshot of the painting and adds it.
    void AddSnapshotOf(BackLayerController& backLayer);
    bool IsCurrentCommandClearCanvas() const;

    /// For a new snapshot: it drops what was undone, and then the oldest snapshot if there is still no room.
    Asset<RenderTexture> FetchRenderTexture();
    void ReleaseRenderTexture(Asset<RenderTexture> texture) { _rtPool.Release(std::move(texture)); }
    /// A texture that no snapshot holds, to be handed back by `ReleaseRenderTexture`; none when all are in use.
    Asset<RenderTexture> BorrowFreeTexture() { return _rtPool.TakeFree(); }

private:
    void DropUndone();
    void DropOldSnapshots();

    std::deque<std::unique_ptr<ICanvasCommand>> _commandHistory;
    std::size_t _applied = 0;  ///< The number of commands up to and including the current one.
    int _historySize;
    RenderTexturePool _rtPool;
};

/// A full copy of the painting.
class SnapshotCommand final : public ICanvasCommand {
public:
    SnapshotCommand(UndoManager& undoManager, BackLayerController& backLayer)
        : _undoManager(undoManager), _backLayer(backLayer) {}

    void Record() override;
    void Apply() override { _backLayer->BlitFrom(_renderTexture); }
    void Release() override;

private:
    UndoManager& _undoManager;
    Handle<BackLayerController> _backLayer;
    Asset<RenderTexture> _renderTexture;
};

/// A clean page, which needs no copy.
class ClearCanvasCommand final : public ICanvasCommand {
public:
    explicit ClearCanvasCommand(BackLayerController& backLayer) : _backLayer(backLayer) {}

    void Record() override {}
    void Apply() override { _backLayer->Clear(); }
    void Release() override {}

private:
    Handle<BackLayerController> _backLayer;
};

}  // namespace Morwick::Tintora
