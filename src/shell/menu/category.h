#pragma once

#include "runtime/core/per_run.h"

namespace Morwick {

/// The learning categories. A name is also the category's text in analytics.
enum class CategoryType { LetterMatch, Phonics, GlowTracing, SpellTheWord, SongsAndVideos, PuzzlesABC, TraceLetters };

/// The current category, which travels from the main menu to the game list.
struct CategoryData {
    static CategoryData& Instance() { return PerRun<CategoryData>(); }

    CategoryType categoryType = CategoryType::TraceLetters;
};

}  // namespace Morwick
