#pragma once

#include "books/narration.h"
#include "foundation/ui/linear_scroll.h"
#include "games/framework/container_models.h"
#include "runtime/ui/canvas.h"

// A nursery rhyme is read like a book, but its pages lie side by side in a scroller, each with one text.

namespace Morwick::Rhymes {

/// The definition of a rhyme.
class NurseryRhymeData final : public BaseGameData {
public:
    static void Describe(Type<NurseryRhymeData>& type);

    const BaseGameAssetsModel* AssetsModel() const override { return &_gameModelAsset; }

private:
    ContainerAssetsModel _gameModelAsset;
};

/// Loads the launched rhyme and puts it into the scene.
class NurseryRhymeAssetLoader final : public Component {
public:
    static void Describe(Type<NurseryRhymeAssetLoader>& type);

private:
    void OnCreated() override { Load(); }

    Task<> Load();

    Asset<NurseryRhymeData> _nurseryRhymeData;  ///< For a scene that was opened without a launch.
};

/// Gives canvases the main camera.
class CanvasCameraSetter final : public Component {
public:
    static void Describe(Type<CanvasCameraSetter>& type) { type.Field("_canvases", &CanvasCameraSetter::_canvases); }

private:
    void OnCreated() override;

    std::vector<Handle<Canvas>> _canvases;
};

/// Has the first page read after a moment, and then every page that settles in the middle.
class Narrator final : public Component {
public:
    static void Describe(Type<Narrator>& type);

private:
    void OnEnabled() override { ListenWhileEnabled(_scrollSnapBehaviour->Snapped, &Narrator::NarratePage); }
    void OnStart() override;
    void OnDisabled() override { _delayTween.Kill(); }

    void NarratePage(int page);

    Handle<ScrollSnapBehaviour> _scrollSnapBehaviour;
    float _startDelay = 1;
    Tween _delayTween;
};

/// Lets the words of the page in the middle be tapped.
class TextClickStateSetter final : public Component {
public:
    static void Describe(Type<TextClickStateSetter>& type);

private:
    void OnCreated() override;
    void OnEnabled() override { ListenWhileEnabled(_scrollSnapBehaviour->Snapped, &TextClickStateSetter::OnPageSnap); }

    void OnPageSnap(int page) { _wordClicks.Show(page, 1); }

    Handle<Books::PageVoxline> _pageVoxlineer;
    Handle<ScrollSnapBehaviour> _scrollSnapBehaviour;
    Books::WordClickSwitch _wordClicks;
};

/// While auto play is on, moves to the next page once one has been read.
class AutoPlayer final : public Component {
public:
    static void Describe(Type<AutoPlayer>& type);

private:
    void OnCreated() override { _autoPlay = _autoPlayOnStart; }
    void OnEnabled() override;

    void OnPageRead();

    Handle<Books::PageVoxline> _voxline;
    Handle<ScrollSnapBehaviour> _scrollSnap;
    bool _autoPlayOnStart = false;
    bool _autoPlay = false;
};

}  // namespace Morwick::Rhymes
