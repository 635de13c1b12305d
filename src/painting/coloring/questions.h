#pragma once

#include "games/framework/container_models.h"
#include "painting/coloring/brush_picker.h"
#include "painting/coloring/wheel.h"

// The colour that a page asks for: handing it to the tools, and saying the question.

namespace Morwick::Coloring {

/// Holds the page's colour and question. Whoever sets them raises `OnAssetsPrepared`.
class ColoringStorage final : public Component {
public:
    ColorType GetColorType() const { return _colorType; }
    void SetColorType(ColorType type) { _colorType = type; }
    const std::string& QuestionAudioTerm() const { return _questionAudioTerm; }
    void SetQuestionAudioTerm(std::string term) { _questionAudioTerm = std::move(term); }

    Event<> OnAssetsPrepared;

private:
    ColorType _colorType = ColorType::None;
    std::string _questionAudioTerm;
};

/// Starts a page with a colour, since the brushes are otherwise white on white. Fields: `_storage`, `_colorType`.
class StartColorSetter final : public Component {
public:
    static void Describe(Type<StartColorSetter>& type);

private:
    void OnStart() override;

    Handle<ColoringStorage> _storage;
    ColorType _colorType = ColorType::Red;
};

/// Gives the storage's colour to the brushes, the line settings and the wheels.
/// Fields: `_storage`, `_brushes`, `_lineConfig`, `_colorContainer`, `_scrolls`.
class BrushColorChanger final : public Component {
public:
    static void Describe(Type<BrushColorChanger>& type);

    void Init() const;

private:
    void OnCreated() override { _prepared = _storage->OnAssetsPrepared.Add(*this, &BrushColorChanger::Init); }
    void OnDisabled() override { _prepared.Cancel(); }

    Handle<ColoringStorage> _storage;
    std::vector<Handle<BrushTool>> _brushes;
    Handle<Tintora::LineConfig> _lineConfig;
    Handle<ColorContainer> _colorContainer;
    std::vector<Handle<ScrollRectContainer>> _scrolls;
    Subscription _prepared;
};

/// Says the storage's question once that is set, and dispatches `TaskPlayEndSignal` afterwards. Field: `_storage`.
class ColoringQuestionPlayer final : public Component {
public:
    static void Describe(Type<ColoringQuestionPlayer>& type);

    void PlaySound();

private:
    void OnEnabled() override { ListenWhileEnabled(_storage->OnAssetsPrepared, &ColoringQuestionPlayer::PlaySound); }

    Handle<ColoringStorage> _storage;
};

/// The same for a question of its own, when it starts. Field: `_questionAudioTerm`.
class QuestionPlayer final : public Component {
public:
    static void Describe(Type<QuestionPlayer>& type);

    void PlaySound(const std::string& term);

private:
    void OnStart() override { PlaySound(_questionAudioTerm); }

    std::string _questionAudioTerm;
};

/// The content of a page that has a question. Field: `_questionAudioTerm`.
class QuestionContainer final : public GameAssetContainer {
public:
    static void Describe(Type<QuestionContainer>& type);

    const std::string& QuestionAudioTerm() const { return _questionAudioTerm; }

private:
    std::string _questionAudioTerm;
};

}  // namespace Morwick::Coloring
