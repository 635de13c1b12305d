#pragma once

#include <deque>

#include "foundation/notifiers.h"
#include "games/framework/container_models.h"
#include "painting/canvas.h"
#include "painting/glow/glow_brushes.h"

namespace Morwick {
class Collider;
}

namespace Morwick::Glowing {

/// One picture of a game. Fields: `_dotsAnimator`, `_color`, `_wordName`.
struct GlowTemplate {
    static void Describe(Type<GlowTemplate>& type);

    Asset<Template> dotsAnimator;  ///< Its root has a `DotsAnimator`.
    ColorType color = ColorType::None;
    Asset<AudioClip> wordName;
};

/// A game's pictures, in the order of play. Field: `_dotsTemplates`.
struct GlowTracingAsset {
    static void Describe(Type<GlowTracingAsset>& type) {
        type.Field("_dotsTemplates", &GlowTracingAsset::dotsTemplates);
    }

    std::vector<GlowTemplate> dotsTemplates;
};

/// The content of a glow game. Fields: `_asset`, `_questionSound`.
class GlowColoringAssetContainer final : public GameAssetContainer {
public:
    static void Describe(Type<GlowColoringAssetContainer>& type);

    const GlowTracingAsset& GetAsset() const { return _asset; }
    /// Said before each picture's name.
    const Asset<AudioClip>& QuestionSound() const { return _questionSound; }

private:
    GlowTracingAsset _asset;
    Asset<AudioClip> _questionSound;
};

/// Fetches the launched game's content when it starts.
class GlowColoringStorage final : public Component {
public:
    const std::vector<GlowTemplate>& DotsTemplates() const { return _loadedAssets.dotsTemplates; }
    const Asset<AudioClip>& QuestionClip() const { return _questionClip; }

    Event<> AssetsPrepared;

private:
    void OnStart() override { Load(); }

    Task<> Load();

    GlowTracingAsset _loadedAssets;
    Asset<AudioClip> _questionClip;
};

/// Runs the rounds: a picture on a clean canvas for each, and the ending after the last.
/// Fields: `_storage`, `_canvasController`, `_brushColorChanger`, `_dotsRemover`, `_dotDefaultPosition`,
/// `_soundStateSetter`.
class DotsTemplateInstantiater final : public Component, public ITaskVoicePlayer {
public:
    static void Describe(Type<DotsTemplateInstantiater>& type);

    /// Shows the next picture, or ends the game.
    void CreateDotsAnimator();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _prepared.Cancel(); }

    void Begin();
    void SayTask(const Asset<AudioClip>& wordName);

    Handle<GlowColoringStorage> _storage;
    Handle<Tintora::CanvasController> _canvasController;
    Handle<BrushColorChanger> _brushColorChanger;
    Handle<Collider> _dotsRemover;
    Handle<SceneObject> _dotDefaultPosition;  ///< Where the finger object waits, clear of all dots.
    Handle<ParticleBrushToolContainer> _soundStateSetter;

    Subscription _prepared;
    std::deque<GlowTemplate> _queue;
    Handle<SceneObject> _lastInstance;
    bool _dotsDeletedSignaled = false;
};

}  // namespace Morwick::Glowing
