/*
 * Keeps a canvas's undo history as a row of commands, with `_applied` marking the current one. A
 * command describes a whole state, not a change, so undoing means applying the command before the
 * current one. Snapshots hold textures from `RenderTexturePool`, which fills up over the frames
 * through `PrepareNextTexture`. A command must be released before it is removed, or its texture
 * never returns to the pool.
 */
#include "painting/history.h"

#include <algorithm>

#include "runtime/core/workers.h"

namespace Morwick::Tintora {

void RenderTexturePool::MakeNext() {
    // `_made` counts the textures in use as well as the free ones.
    if (_made >= _poolSize) return;
    // A software renderer writes a texture's memory as it makes it, which took a frame or more where that memory was
    // new to the machine. So its pages are touched over the frames before, a few milliseconds' worth in each. On the
    // virtual clock that only slows the run.
    if (Workers::IsLockStep()) return AddTexture();
    constexpr std::size_t BytesAFrame = 4 << 20;
    constexpr auto TimeAFrame = std::chrono::milliseconds(2);
    // The cast widens the product before it can overflow an int. At four bytes a pixel, 2048 by
    // 1536 makes 12 MiB, which takes at least three calls at 4 MiB each.
    const std::size_t bytes = sizeof(Color32) * static_cast<std::size_t>(_textureSize.x) * _textureSize.y;
    if (!_warming) _warming = std::make_unique<Platform::WarmPages>(bytes);
    if (!_warming->IsReady()) return _warming->Touch(BytesAFrame, TimeAFrame);
    _warming.reset();  // The texture takes its pages at once, in a frame of its own.
    AddTexture();
}

Asset<RenderTexture> RenderTexturePool::Fetch() {
    if (!HasItems()) {
        Log::Error(
            "Don't have textures in pool, something did wrong. Will create new texture but it can lead to the memory "
            "leack");
    }
    // Reached with an empty pool either before `MakeNext` has caught up or beyond the limit; in
    // the latter case `_made` exceeds `_poolSize`.
    if (_texturePool.empty()) AddTexture();
    Asset<RenderTexture> texture = std::move(_texturePool.front());
    _texturePool.pop_front();
    return texture;
}

Asset<RenderTexture> RenderTexturePool::TakeFree() {
    if (_texturePool.empty()) return nullptr;
    Asset<RenderTexture> texture = std::move(_texturePool.back());
    _texturePool.pop_back();
    return texture;
}

void RenderTexturePool::AddTexture() {
    const auto texture =
        std::make_shared<RenderTexture>(_textureSize, TextureOptions{.filter = TextureFilter::Nearest});
    texture->SetName(fmt::format("RTPoolItem_{}", _made++));
    texture->Allocate();
    _texturePool.push_back(texture);
}

void UndoManager::Reinit(Vec2i textureSize) {
    // With nothing applied, every command counts as undone, so `DropUndone` empties the whole
    // history. It must do so before the pool is replaced, or textures of the old size would be
    // returned to the new one.
    _applied = 0;
    DropUndone();
    if (textureSize == _rtPool.TextureSize()) return;
    _rtPool = RenderTexturePool(textureSize, _historySize);
}

void UndoManager::Undo() {
    if (!HasUndo()) return Log::Warning("don't have undo");
    // With three commands applied, `_applied` becomes 2 and the command at index 1 is shown. The
    // first command is the state undo can't go behind.
    _commandHistory[--_applied - 1]->Apply();
}

void UndoManager::Redo() {
    if (!HasRedo()) return Log::Warning("don't have redo");
    // The reverse: with 2 applied, the command at index 2 is shown and `_applied` becomes 3.
    _commandHistory[_applied++]->Apply();
}

void UndoManager::AddNewCommandToHistory(std::unique_ptr<ICanvasCommand> command) {
    DropUndone();
    _commandHistory.push_back(std::move(command));
    ++_applied;
}

void UndoManager::AddSnapshotOf(BackLayerController& backLayer) {
    auto snapshot = std::make_unique<SnapshotCommand>(*this, backLayer);
    // Recording may drop old commands to free a texture, so it is done before the snapshot joins
    // the row.
    snapshot->Record();
    AddNewCommandToHistory(std::move(snapshot));
}

bool UndoManager::IsCurrentCommandClearCanvas() const {
    return _applied > 0 && dynamic_cast<const ClearCanvasCommand*>(_commandHistory[_applied - 1].get()) != nullptr;
}

Asset<RenderTexture> UndoManager::FetchRenderTexture() {
    // Undone snapshots give their textures back first, which may spare the oldest ones.
    DropUndone();
    if (!_rtPool.HasItems()) DropOldSnapshots();
    return _rtPool.Fetch();
}

void UndoManager::DropUndone() {
    while (HasRedo()) {
        _commandHistory.back()->Release();
        _commandHistory.pop_back();
    }
}

void UndoManager::DropOldSnapshots() {
    const auto isSnapshot = [](const auto& command) {
        return dynamic_cast<SnapshotCommand*>(command.get()) != nullptr;
    };
    // With a limit of 5, it drops from the front until 4 snapshots remain, leaving room for the
    // new one. Cleared pages older than a dropped snapshot go with it, and `_applied` shrinks in
    // step so that it still marks the same command.
    while (_applied > 0 && std::ranges::count_if(_commandHistory, isSnapshot) >= _historySize) {
        _commandHistory.front()->Release();
        _commandHistory.pop_front();
        --_applied;
    }
}

void SnapshotCommand::Record() {
    _renderTexture = _undoManager.FetchRenderTexture();
    _backLayer->BlitTo(*_renderTexture);
}

void SnapshotCommand::Release() {
    // The exchange leaves the member empty, so a second release can't put the same texture into
    // the pool twice.
    if (_renderTexture) _undoManager.ReleaseRenderTexture(std::exchange(_renderTexture, nullptr));
}

}  // namespace Morwick::Tintora
