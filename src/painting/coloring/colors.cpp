/*
 * Registers the serialized fields of swatches and colour models, and answers lookups from a colour
 * type to what belongs to it. The lookups all go through FindModel, which scans the list in order.
 * They differ when nothing matches: some go on through ModelOrFirst to the first model, the others
 * return a neutral value.
 */
#include "painting/coloring/colors.h"

#include <algorithm>

#include "runtime/audio/audio_clip.h"
#include "runtime/graphics/sprite.h"

namespace Morwick::Coloring {

void PropertyContainer::Describe(Type<PropertyContainer>& type) {
    type.Field("_color", &PropertyContainer::_color)
        .Field("_texture", &PropertyContainer::_texture)
        .Field("_texture2D", &PropertyContainer::_texture2D)
        .Field("_sprite", &PropertyContainer::_sprite);
}

void ColorModel::Describe(Type<ColorModel>& type) {
    type.Field("_colorType", &ColorModel::colorType)
        .Field("_color", &ColorModel::color)
        .Field("_grayColor", &ColorModel::grayColor)
        .Field("_sound", &ColorModel::colorSound)
        .Field("_propertyContainer", &ColorModel::propertyContainer)
        .Field("_questionAudioTerms", &ColorModel::questionAudioTerms);
}

Handle<PropertyContainer> ColorContainer::GetPropertyByType(ColorType type) const {
    return ModelOrFirst(type).propertyContainer;
}

Asset<AudioClip> ColorContainer::GetSoundByColorType(ColorType type) const { return ModelOrFirst(type).colorSound; }

Color ColorContainer::GetColorByType(ColorType type) const {
    const ColorModel* model = FindModel(type);
    return model ? model->color : Color::White;
}

Color ColorContainer::GetGrayColorByType(ColorType type) const {
    const ColorModel* model = FindModel(type);
    return model ? model->grayColor : Color::White;
}

std::string ColorContainer::GetQuestionByColorType(ColorType type) const {
    const ColorModel* model = FindModel(type);
    return model ? model->questionAudioTerms : std::string();
}

// The pointer goes into _colors, so it holds only while that list is left unchanged. If two models
// share a type, the earlier one wins.
const ColorModel* ColorContainer::FindModel(ColorType type) const {
    const auto found = std::ranges::find(_colors, type, &ColorModel::colorType);
    return found == _colors.end() ? nullptr : &*found;
}

const ColorModel& ColorContainer::ModelOrFirst(ColorType type) const {
    // Checked before the fallback below, because front() on an empty vector is undefined; the path
    // in the message tells which object has the empty list.
    if (_colors.empty()) throw InvalidOperationError(Object().Path() + " has no colours");
    const ColorModel* model = FindModel(type);
    return model ? *model : _colors.front();
}

}  // namespace Morwick::Coloring
