#pragma once

#include <queue>

#include "games/cut_out/piece.h"

namespace Morwick::Cutout {

/// Fetches the launched puzzle's template when the scene starts.
class CutoutPuzzleStorage final : public Component {
public:
    const CutoutElementsContainer& CutoutTemplate() const { return *_cutoutTemplate; }

    Event<> OnAssetsPrepared;

private:
    void OnStart() override { Load(); }
    Task<> Load();

    Handle<CutoutElementsContainer> _cutoutTemplate;
};

/// Shows the puzzle's picture and asks its question.
class CutoutTemplateDisplayer final : public Component {
public:
    static void Describe(Type<CutoutTemplateDisplayer>& type) {
        type.Field("_storage", &CutoutTemplateDisplayer::_storage);
    }

    const CutoutElementsContainer& CutoutInstance() const { return *_cutoutInstance; }

    /// The picture is shown; the question is still being asked.
    Event<> OnPrepared;

private:
    void OnCreated() override { ListenWhileEnabled(_storage->OnAssetsPrepared, &CutoutTemplateDisplayer::Show); }
    void Show();

    Handle<CutoutPuzzleStorage> _storage;
    Handle<CutoutElementsContainer> _cutoutInstance;
};

/// Puts the shown puzzle's pieces into the side panel, each when the one before has been placed, and ends the game at
/// the end of the level.
class PieceFactory : public Component {
public:
    static void Describe(Type<PieceFactory>& type);

protected:
    /// Whether the puzzle can be played.
    virtual bool Prepare(const CutoutElementsContainer& /*puzzle*/) { return true; }
    virtual void OnPieceMade(SceneObject& /*piece*/) {}
    virtual void OnNoPieceLeft() {}

private:
    void OnCreated() override { ListenWhileEnabled(_storage->OnPrepared, &PieceFactory::Begin); }
    void OnEnabled() override;
    void Begin();
    void MakeNextPiece();

    Handle<CutoutTemplateDisplayer> _storage;
    Handle<SceneObject> _parent;
    Asset<Template> _draggableTemplate;
    Handle<SceneObject> _dragParent;
    std::queue<Handle<CutoutPuzzleItemData>> _waiting;
};

/// The cut-out puzzle's factory: the last placed piece completes the round.
class DraggableItemInstantiater final : public PieceFactory {
private:
    void OnNoPieceLeft() override;
};

/// The side panel: it waits beyond the right edge of the screen, and slides in whenever it holds a piece. Its two
/// corners mark its left and right edges, the right one with the margin that it keeps from the screen's edge.
class PlasterMover final : public Component {
public:
    static void Describe(Type<PlasterMover>& type);

    void MoveToScene() { SlideTo(_enterPosition); }
    void MoveFromScene() { SlideTo(_outPosition); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void SlideTo(Vec2 position);

    Handle<SceneObject> _rightCorner;
    Handle<SceneObject> _leftCorner;
    float _duration = 0.3F;

    Vec2 _enterPosition{0};
    Vec2 _outPosition{0};
    Tween _move;
};

}  // namespace Morwick::Cutout
