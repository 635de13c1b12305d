/*
 * Registers the fields of the puzzle's data classes, pairing each name with a member pointer.
 */
#include "games/cut_out/cutout_data.h"

#include "runtime/scene/template.h"

namespace Morwick::Cutout {

void CutoutPuzzleGameData::Describe(Type<CutoutPuzzleGameData>& type) {
    type.Base<BaseGameData>().Field("_gameModelAsset", &CutoutPuzzleGameData::_gameModelAsset);
}

void SoundsContainer::Describe(Type<SoundsContainer>& type) {
    type.Field("ElementNameSound", &SoundsContainer::ElementNameSound)
        .Field("ElementSound", &SoundsContainer::ElementSound);
}

void CutoutPuzzleItemData::Describe(Type<CutoutPuzzleItemData>& type) {
    // The registered name is a string of its own and can differ from the member's, as here, so
    // renaming a member does not rename the field.
    type.Field("ShadeObject", &CutoutPuzzleItemData::_shadeObject)
        .Field("_coloredObjet", &CutoutPuzzleItemData::_coloredObjet);
}

void CutoutElementsContainer::Describe(Type<CutoutElementsContainer>& type) {
    type.Field("Items", &CutoutElementsContainer::_items)
        .Field("QuestionSound", &CutoutElementsContainer::_questionSound);
}

}  // namespace Morwick::Cutout
