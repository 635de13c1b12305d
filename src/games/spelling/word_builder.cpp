/*
 * Builds a loaded word and takes it through a chain of timed steps: build, preview, scatter, land.
 * `InitWords` starts the chain, and the end of each tween sequence calls the next step. The steps
 * share the pairs in `_letters`, which `BuildPart` fills and `RemoveWord` empties for the next
 * word. The grids have to finish `Measure` before the letters scatter, as the places come from it.
 */
#include "games/spelling/word_builder.h"

#include "foundation/unique_random.h"
#include "runtime/ui/layout.h"

namespace Morwick::Spelling {

void GridInstantiater::Describe(Type<GridInstantiater>& type) {
    type.Field("_gridLayout", &GridInstantiater::_gridLayout)
        .Field("_gridTransform", &GridInstantiater::_gridTransform);
}

Step GridInstantiater::Measure() {
    // The cells are read once the layout has had a frame to place them, and destroyed after that;
    // the noted positions are copies and outlive them.
    co_await EndOfFrame();
    for (const SceneObject* cell : _gridTransform->Children()) _positions.emplace_back(cell->Position());
    co_await EndOfFrame();
    _gridLayout->SetEnabled(false);
    _gridTransform->DestroyChildren();
}

void WordInstantiater::Describe(Type<WordInstantiater>& type) {
    type.Field("_draggableLetter", &WordInstantiater::_draggableLetter)
        .Field("_nonDraggableLetter", &WordInstantiater::_nonDraggableLetter)
        .Field("_gridColumn", &WordInstantiater::_gridColumn)
        .Field("_emptyObject", &WordInstantiater::_emptyObject)
        .Field("_grids", &WordInstantiater::_grids)
        .Field("_movingParent", &WordInstantiater::_movingParent)
        .Field("_backGridParent", &WordInstantiater::_backGridParent)
        .Field("_frontGridParent", &WordInstantiater::_frontGridParent)
        .Field("_letterSound", &WordInstantiater::_letterSound);
}

void WordInstantiater::Initialize(SpellingWordCurrentWordStorage& storage) {
    _storage = storage;
    ListenWhileEnabled(storage.OnNewModelLoaded, &WordInstantiater::InitWords);
}

void WordInstantiater::InitWords() {
    RemoveWord();
    _wordModel = _storage->CurrentSpellingWord();
    for (const std::string& part : _wordModel.Name().Words()) BuildPart(part);
    Preview();
}

void WordInstantiater::RemoveWord() {
    _scaleSequence.Kill();
    _moveSequence.Kill();
    // Scattered letters hang under `_movingParent`, out of reach of the two `DestroyChildren`
    // calls, so they are destroyed through their pairs. The slots go with their columns.
    for (const Letters& pair : std::exchange(_letters, {})) pair.DraggableLetter->Object().Destroy();
    _frontGridParent->DestroyChildren();
    _backGridParent->DestroyChildren();
}

void WordInstantiater::BuildPart(const std::string& part) {
    SceneObject& back = Instantiate(_gridColumn, _backGridParent);
    SceneObject& front = Instantiate(_gridColumn, _frontGridParent);
    for (const CharLetterModel& model : _letterSound->CreateLetterModel(part)) {
        if (IsGap(model.LetterChar.front())) {
            // A gap takes a cell in both columns, which keeps the letters over their slots, but
            // adds no pair: "a b" gives three cells and two pairs.
            Instantiate(_emptyObject, back);
            Instantiate(_emptyObject, front);
            continue;
        }
        auto& slot = Instantiate<NonDraggableLetter>(_nonDraggableLetter, back);
        auto& letter = Instantiate<DraggabeLetter>(_draggableLetter, front);
        slot.Init(model);
        letter.Init(model);
        _letters.push_back({letter, slot});
    }
}

Step WordInstantiater::Preview() {
    co_await EndOfFrame();  // For the columns to lay their letters out.
    _scaleSequence.Kill();
    _scaleSequence = Sequence(*this);
    for (const Letters& pair : _letters) _scaleSequence.Append(pair.DraggableLetter->DoPreview());
    _scaleSequence.OnComplete(*this, [this] { Scatter(); });
}

void WordInstantiater::Scatter() {
    constexpr float FlightSeconds = 1;
    std::vector<Vec2> places;
    for (const auto& grid : _grids)
        places.insert(places.end(), grid->GetPositions().begin(), grid->GetPositions().end());
    if (places.empty()) throw MissingObjectError("The grids have no place for the letters to fly to");

    // With 12 places the range is 0 to 11, so a pick is an index into `places`. A word needs at
    // least as many places as letters for each to have its own.
    UniqueRandom picks(0, static_cast<int>(places.size()) - 1);
    _moveSequence = Sequence(*this);
    for (const Letters& pair : _letters) {
        SceneObject& letter = pair.DraggableLetter->Object();
        letter.SetParent(_movingParent.Get());
        // `Join` runs the flights together, so they take one second however long the word is; the
        // previews were appended to run in turn.
        _moveSequence.Join(Tweens::Move(letter, {places[picks.Next()], 0}, FlightSeconds));
    }
    _moveSequence.OnComplete(*this, [this] { OnLanded(); });
    OnLettersScattering.Raise(_wordModel);
}

// The colliders come on before the event, so that the tutorial's hand doesn't point to a letter
// that can't be dragged yet.
void WordInstantiater::OnLanded() {
    for (const auto& [letter, slot] : _letters) {
        letter->ColliderActivate();
        slot->SetButtonInteractable();
    }
    OnLettersCreated.Raise(_letters);
}

}  // namespace Morwick::Spelling
