#pragma once

#include "foundation/ui/drag.h"
#include "games/cut_out/cutout_data.h"
#include "runtime/physics/collider.h"
#include "runtime/tween/tween.h"

// The draggable piece and its drag steps.

namespace Morwick::Cutout {

/// Glides a released piece onto its shade when that is near, for good, and otherwise back into the panel.
class PositionCheckerOnDrag final : public Component, public IBeginDrag, public IEndDrag {
public:
    static void Describe(Type<PositionCheckerOnDrag>& type);

    /// The piece's present parent becomes its home.
    void Init(Handle<SceneObject> shade, Handle<SceneObject> dragParent);
    /// Absent once the piece has arrived.
    const Handle<SceneObject>& PairObject() const { return _pairObject; }
    bool IsNearToPairObject() const { return _pairObject && DistanceTo(*_pairObject) < _delta; }
    static void SignalAboutItemPlaced();

    void BeginDrag(PointerEvent& event) override;
    void EndDrag(PointerEvent& event) override;

private:
    float DistanceTo(const SceneObject& target) const;
    void GlideToShade();
    void ReplaceShade();
    void GlideHome();

    float _speed = 0.5F;  ///< In world units a second.
    float _delta = 1;
    Handle<Collider> _collider;

    Handle<SceneObject> _pairObject;
    Handle<SceneObject> _homeParent;
    Handle<SceneObject> _dragParent;
    Tween _move;
};

/// Grows the coloured picture while it is dragged, and shrinks it again unless it is placed.
class ScalerOnDrag final : public Component, public IBeginDrag, public IEndDrag {
public:
    static void Describe(Type<ScalerOnDrag>& type);

    void Init(SceneObject& item);

    void BeginDrag(PointerEvent& /*event*/) override { ScaleTo(_scaleEnd); }
    void EndDrag(PointerEvent& event) override;

private:
    void ScaleTo(Vec3 scale);

    Handle<PositionCheckerOnDrag> _positionChecker;
    float _duration = 0.5F;
    Vec3 _scaleEnd{1};

    Handle<SceneObject> _item;
    Vec3 _scaleBegin{1};
    Tween _scale;
};

/// Names the piece when it is picked up, and reports it placed once its other clip has been said.
class SoundPlayOnDrag final : public Component, public IBeginDrag, public IEndDrag {
public:
    static void Describe(Type<SoundPlayOnDrag>& type) { type.Field("_checker", &SoundPlayOnDrag::_checker); }

    void Init(Asset<AudioClip> nameClip, Asset<AudioClip> placedClip);

    void BeginDrag(PointerEvent& event) override;
    void EndDrag(PointerEvent& event) override;

private:
    Handle<PositionCheckerOnDrag> _checker;
    Asset<AudioClip> _nameClip;
    Asset<AudioClip> _placedClip;
};

/// The root of a draggable piece.
class DragElementsInstantiater final : public Component {
public:
    static void Describe(Type<DragElementsInstantiater>& type);

    /// Gives the piece its coloured picture, as its last child, and tells its drag steps about it.
    void SetThisObjectIntoDrag(const CutoutPuzzleItemData& data, const Handle<SceneObject>& dragParent);

private:
    Handle<PositionCheckerOnDrag> _positionChecker;
    Handle<ScalerOnDrag> _scaler;
    Handle<SoundPlayOnDrag> _soundPlayer;
};

/// Tweens its object between its authored size and an enlarged one.
class Scaler final : public Component {
public:
    static void Describe(Type<Scaler>& type);

    void ScaleUp(Tween::Callback onComplete = {});
    void ScaleDown(Tween::Callback onComplete = {}) { ScaleTo(_startScale, std::move(onComplete)); }

private:
    void OnCreated() override { _startScale = Object().LocalScale(); }
    void ScaleTo(Vec3 scale, Tween::Callback onComplete);

    float _duration = 0.2F;
    float _scaleFactor = 1.4F;
    Vec3 _startScale{1};
    Tween _scale;
};

}  // namespace Morwick::Cutout
