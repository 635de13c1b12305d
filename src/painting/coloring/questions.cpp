/*
 * Passes a page's colour and question from the shared storage to the tools and the voice. The
 * storage's event carries no data: a setter fills the storage and then raises it, and the
 * listeners read what they need back from the storage. Both question players end in one helper,
 * which hands the clip over together with the signal to send afterwards.
 */
#include "painting/coloring/questions.h"

#include "games/framework/sound_queue.h"
#include "runtime/services/localization.h"

namespace Morwick::Coloring {
namespace {

void SayQuestion(Component& speaker, const std::string& term) {
    GameSoundsCollectionToPlay::Say(speaker, Localization::ClipFor(term), [] { Dispatch<TaskPlayEndSignal>(); });
}

}  // namespace

void StartColorSetter::Describe(Type<StartColorSetter>& type) {
    type.Field("_storage", &StartColorSetter::_storage).Field("_colorType", &StartColorSetter::_colorType);
}

void StartColorSetter::OnStart() {
    // The colour has to be stored before the event is raised, because Init reads it from the
    // storage.
    _storage->SetColorType(_colorType);
    _storage->OnAssetsPrepared.Raise();
}

void BrushColorChanger::Describe(Type<BrushColorChanger>& type) {
    type.Field("_storage", &BrushColorChanger::_storage)
        .Field("_brushes", &BrushColorChanger::_brushes)
        .Field("_lineConfig", &BrushColorChanger::_lineConfig)
        .Field("_colorContainer", &BrushColorChanger::_colorContainer)
        .Field("_scrolls", &BrushColorChanger::_scrolls);
}

void BrushColorChanger::Init() const {
    const ColorType type = _storage->GetColorType();
    if (type != ColorType::Default) {
        const Handle<PropertyContainer> property = _colorContainer->GetPropertyByType(type);
        for (const auto& brush : _brushes) brush->SetProperties(property);
        _lineConfig->ChangeProperty(property);
    }
    // Default reaches the wheels too. A wheel with no swatch of that type passes on an empty
    // handle, and so scrolls to the start item it already has.
    for (const auto& scroll : _scrolls) scroll->ScrollLerpWithColorType(type);
}

void ColoringQuestionPlayer::Describe(Type<ColoringQuestionPlayer>& type) {
    type.Field("_storage", &ColoringQuestionPlayer::_storage);
}

void ColoringQuestionPlayer::PlaySound() { SayQuestion(*this, _storage->QuestionAudioTerm()); }

void QuestionPlayer::Describe(Type<QuestionPlayer>& type) {
    type.Field("_questionAudioTerm", &QuestionPlayer::_questionAudioTerm);
}

void QuestionPlayer::PlaySound(const std::string& term) { SayQuestion(*this, term); }

void QuestionContainer::Describe(Type<QuestionContainer>& type) {
    type.Field("_questionAudioTerm", &QuestionContainer::_questionAudioTerm);
}

}  // namespace Morwick::Coloring
