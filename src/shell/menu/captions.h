#pragma once

#include <optional>

#include "runtime/scene/component.h"
#include "runtime/tween/tween.h"
#include "shell/menu/glide.h"

namespace Morwick {

class Label;
class ScrollComponentState;
struct Glyph;

/// Turns a tile's caption, and fades it, as the tile leaves the centre of the ring.
class TurningCaption : public Component {
public:
    static void Describe(Type<TurningCaption>& type);

    /// Follows the tile's closeness to the centre, from 0 to 1.
    virtual void UpdateState(float closeToCenterCoefficient);
    /// Answers the angle that the caption turns towards, in degrees.
    float PerformRotation(float closeness) const;
    /// Fades the caption the more, the further it has turned.
    void PerformTextTransparent(float angle) { SetTextAlpha(Closeness(AngleOfVisibilityZone, angle)); }
    /// Swings the caption away, as the menu is left.
    void PerformRotationEffect();

protected:
    void OnCreated() override;
    void OnEnabled() override;

    virtual void SetTextAlpha(float alpha) = 0;

    Handle<Label> _text;

private:
    static constexpr float AngleOfVisibilityZone = 60;

    float _durationRotationOnSceneTransition = 0;
    Handle<ScrollComponentState> _component;  ///< The nearest one above, unless set.
    Tween _rotationTweener;
};

/// A turning caption on the pivot that its label swings around.
class PivotRotation final : public TurningCaption {
    void SetTextAlpha(float alpha) override;
};

/// A turning caption on the label itself. It switches the label's bending on once the ring is laid out.
class TextRotation final : public TurningCaption {
public:
    void UpdateState(float closeToCenterCoefficient) override;

private:
    void OnCreated() override;
    void SetTextAlpha(float alpha) override;

    bool _isCurvedTextInitialized = false;
};

/// Where a character goes when its text is bent: the middle of its baseline, and its turn in degrees.
struct GlyphPose {
    Vec2 position{0};
    float angle = 0;
};

/// Bends the label on its object, again whenever the text or the curve changes.
class TextOnACurve : public Component {
protected:
    void OnEnabled() override { _forceUpdate = true; }
    void OnUpdate() override;

    virtual bool ParametersHaveChanged() = 0;
    /// `zeroToOnePos` is the character's place across the text's width, and `lineHeight` the top of the first line.
    virtual GlyphPose ComputePose(const Glyph& glyph, float zeroToOnePos, float lineHeight) const = 0;

private:
    bool _forceUpdate = false;
};

/// Bends a label over an arc around its own origin. Further lines lie on smaller circles.
class TextOnACircle final : public TextOnACurve {
public:
    static void Describe(Type<TextOnACircle>& type);

    void SetRadius(float radius) { _radius = radius; }

private:
    bool ParametersHaveChanged() override;
    GlyphPose ComputePose(const Glyph& glyph, float zeroToOnePos, float lineHeight) const override;

    float _radius = 10;
    float _arcDegrees = 90;
    float _angularOffset = -90;  ///< Of the text's middle, clockwise from the right: -90 is the top.
    std::optional<Vec3> _oldParameters;
};

/// Lifts and tilts the characters of the label on its object along a curve.
class TextWarping final : public Component {
public:
    static void Describe(Type<TextWarping>& type);

    void SetCurveScale(float scale) { _curveScale = scale; }

private:
    void OnStart() override { WarpText(); }

    Step WarpText();
    /// The scale and, of the curve, only the second key's value.
    Vec2 WatchedValues() const;
    void Warp(Label& label) const;
    GlyphPose ComputePose(Vec2 midBaseline, Rect bounds) const;

    Curve _vertexCurve{{{0, 0}, {0.25F, 2}, {0.5F, 0}, {0.75F, 2}, {1, 0}}};
    float _curveScale = 1;  ///< Made ten times as large when the scene starts.
};

}  // namespace Morwick
