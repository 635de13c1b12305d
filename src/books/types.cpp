/*
 * Adds the types of the books and the nursery rhymes to a type registry; a new type has to be
 * named in one of these lists to be registered here.
 */
#include "books/auto_play_buttons.h"
#include "books/book_animation.h"
#include "books/book_loading.h"
#include "books/book_reading.h"
#include "books/read_along/color_effect.h"
#include "books/read_along/reveal_effects.h"
#include "books/rhymes.h"
#include "runtime/core/library_types.h"

namespace Morwick {

void RegisterBooksTypes(TypeRegistry& types) {
    using namespace Books;
    types.Add<PhraseAsset, TextSynchronizer, TextColorEffect, TextMeshEffect, TextMeshPartialAppearingEffect>();
    types.Add<MaskedText, MaskedColorText, MaskedZoomText>();
    types.Add<Foliant, BookPageTween, PageDragArea, PageFlipper, AutoFlip>();
    types.Add<PageVoxline, WordClick, AutoPlayDispatcher, AutoPlayerController>();
    types.Add<BookData, BookContainer, BookAsset, BookAssetLoader, BookInstantiater, CanvasSortingLayerSetter>();
    types.Add<BookAnimation, BookFlippablePagesSetter, BookNarrator, TextClickStateSetter, BookAutoPlayer>();
    types.Add<Rhymes::NurseryRhymeData, Rhymes::NurseryRhymeAssetLoader, Rhymes::CanvasCameraSetter>();
    // The qualification is needed: Rhymes has a TextClickStateSetter of its own, while the bare
    // name above finds the one in Books through the using directive.
    types.Add<Rhymes::Narrator, Rhymes::TextClickStateSetter, Rhymes::AutoPlayer>();
}

}  // namespace Morwick
