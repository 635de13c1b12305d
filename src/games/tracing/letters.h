#pragma once

#include <queue>

#include "games/tracing/strokes.h"
#include "painting/canvas.h"
#include "painting/line_config.h"
#include "runtime/audio/audio_clip.h"

// A game is a queue of letters. A letter is traced in one or more passes, and a pass is each of its strokes in turn.

namespace Morwick::TraceSymbol {

class DotsAnimation;

/// The game of one letter, which is also the page that it is painted on.
class TraceData final : public Tintora::BaseColoringPageConfig {
public:
    static void Describe(Type<TraceData>& type);

    const TraceAssetsModel* AssetsModel() const override { return &_traceAssetModel; }
    const ColoringAssetsModel& GetColoringAssetsModel() const override { return _traceAssetModel; }
    /// Says what to do, before each pass.
    const Asset<AudioClip>& DescriptionSound() const { return _descriptionSound; }

private:
    TraceAssetsModel _traceAssetModel;
    Asset<AudioClip> _descriptionSound;
};

/// Shows the launched game's letters one after another, and ends the game after the last.
class TraceLoader final : public Component {
public:
    static void Describe(Type<TraceLoader>& type);

    /// That of the present letter.
    const std::shared_ptr<TraceLoadedModel>& GetTraceLoadedModel() const { return _traceLoadedModel; }
    /// The passes over each letter.
    int PlayCount() const { return _playCount; }

private:
    void OnEnabled() override;
    void OnStart() override { Load(); }

    Task<> Load();
    void InstantiateTraceTemplate();

    Handle<Tintora::CanvasController> _canvasController;
    int _oneModelPlayCount = 3;
    int _moreModelsPlayCount = 1;

    std::queue<std::pair<std::shared_ptr<TraceLoadedModel>, Asset<TraceData>>> _traceModelsQueue;
    std::shared_ptr<TraceLoadedModel> _traceLoadedModel;
    Handle<SceneObject> _traceInstance;
    int _playCount = 1;
};

/// The root of a letter's template: says the task, and sets up each stroke of each pass.
class TraceStateSetter final : public Component {
public:
    static void Describe(Type<TraceStateSetter>& type);

    bool IsCompleted() const { return _isCompleted; }
    const Handle<TraceShape>& CurrentShape() const { return _currentShape; }

    void Complete();

private:
    void OnEnabled() override;
    void OnStart() override;

    void QueueShapes();
    void SetUpShape();
    void OnShapeComplete();
    void OnLevelEnd();
    void ParticleShow() const;

    std::vector<Handle<TraceShape>> _traceShapes;
    Handle<DotsAnimation> _dotsAnimation;
    Handle<BezierInitializator> _bezierInitializator;

    Handle<Tintora::CanvasController> _canvasController;
    Handle<TraceLoader> _traceLoader;
    Asset<AudioClip> _descriptionClip;
    std::queue<Handle<TraceShape>> _tracingShapes;  ///< What is left of this pass.
    Handle<TraceShape> _currentShape;
    int _currentTrace = 0;  ///< The passes that are done.
    bool _isCompleted = false;
};

/// A drawer, and the texture of the line that it paints.
class TraceDrawerData {
public:
    static void Describe(Type<TraceDrawerData>& type);

    const Asset<Template>& DrawerTemplate() const { return _drawerTemplate; }
    const Asset<Texture>& DrawerTexture() const { return _drawerTexture; }

private:
    Asset<Template> _drawerTemplate;
    Asset<Texture> _drawerTexture;
};

/// Picks a drawer at random for each pass. None comes again until all have had their turn.
class TraceDrawerInitializator final : public Component {
public:
    static void Describe(Type<TraceDrawerInitializator>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;

    void ChooseDrawer();

    std::vector<TraceDrawerData> _traceTypes;
    Handle<SceneObject> _beginPosition;

    Handle<Tintora::LineConfig> _lineConfig;
    Handle<TraceStateSetter> _traceStateSetter;
    std::vector<TraceDrawerData> _drawerTemplates;  ///< Those that have not had their turn.
    Handle<SceneObject> _drawer;
};

}  // namespace Morwick::TraceSymbol
