/*
 * Binds each field of the two types to a string name, which stands apart from the C++ member:
 * renaming a member leaves that name as it was unless the string is changed too.
 */
#include "books/phrase.h"

namespace Morwick::Books {

void Timing::Describe(Type<Timing>& type) {
    type.Field("StartPosition", &Timing::StartPosition)
        .Field("EndPosition", &Timing::EndPosition)
        .Field("Name", &Timing::Name)
        .Field("Text", &Timing::Text)
        .Field("Rectangle", &Timing::Rectangle)
        .Field("Color", &Timing::Color)
        .Field("IsEndTiming", &Timing::IsEndTiming);
}

void PhraseAsset::Describe(Type<PhraseAsset>& type) {
    type.Field("Clip", &PhraseAsset::Clip)
        .Field("Text", &PhraseAsset::Text)
        .Field("Timings", &PhraseAsset::Timings)
        .Field("StartTimingId", &PhraseAsset::StartTimingId);
}

}  // namespace Morwick::Books
