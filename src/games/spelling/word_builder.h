#pragma once

#include "games/spelling/letters.h"
#include "games/spelling/word_storage.h"

namespace Morwick {
class GridLayoutGroup;
}

namespace Morwick::Spelling {

/// Notes where a grid puts its placeholder cells, then removes them.
class GridInstantiater final : public Component {
public:
    static void Describe(Type<GridInstantiater>& type);

    /// In the world; known from the end of the first frame.
    const std::vector<Vec2>& GetPositions() const { return _positions; }

private:
    void OnStart() override { Measure(); }
    Step Measure();

    Handle<GridLayoutGroup> _gridLayout;
    Handle<SceneObject> _gridTransform;
    std::vector<Vec2> _positions;
};

/// Builds each word as slots with letters on them, says the letters one by one, and scatters them over the grids.
/// No place of a grid may touch a slot, or letters would place themselves.
class WordInstantiater final : public Component, public IStorageInitialize {
public:
    static void Describe(Type<WordInstantiater>& type);

    void Initialize(SpellingWordCurrentWordStorage& storage) override;

    /// The preview is over, and the letters take off.
    Event<const SpellingWordListData&> OnLettersScattering;
    /// They have landed and can be dragged. The pairs are in the word's order.
    Event<const std::vector<Letters>&> OnLettersCreated;

private:
    void InitWords();
    void RemoveWord();
    void BuildPart(const std::string& part);
    Step Preview();
    void Scatter();
    void OnLanded();

    Asset<Template> _draggableLetter;
    Asset<Template> _nonDraggableLetter;
    Asset<Template> _gridColumn;   ///< Holds one part of the word.
    Asset<Template> _emptyObject;  ///< Stands for a space.
    std::vector<Handle<GridInstantiater>> _grids;
    Handle<SceneObject> _movingParent;     ///< Of the scattered letters.
    Handle<SceneObject> _backGridParent;   ///< Of the slots' columns.
    Handle<SceneObject> _frontGridParent;  ///< Of the letters' columns.
    Handle<LetterSoundContainer> _letterSound;

    Handle<SpellingWordCurrentWordStorage> _storage;
    SpellingWordListData _wordModel;
    std::vector<Letters> _letters;
    Sequence _scaleSequence;
    Sequence _moveSequence;
};

}  // namespace Morwick::Spelling
