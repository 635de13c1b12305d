#pragma once

#include <queue>

#include "foundation/notifiers.h"
#include "games/framework/puzzle_models.h"
#include "games/letter_puzzle/renders.h"
#include "runtime/audio/audio_source.h"

// The letter puzzle: the letter, and then each of its pictures, is dragged from the side panel onto its outline.

namespace Morwick::LetterPuzzle {

/// Holds the launched game's letter, pictures and clips. Read them only after `OnPrepared`.
class PuzzleABCStorage final : public Component {
public:
    const PuzzleGameLoadedModel::Pieces& DraggableObjects() const { return _model->DraggablePuzzleItems(); }
    const LetterModel& Letter() const { return _model->Letter(); }
    Asset<AudioClip> IsForSound() const { return _model->IsforSound(); }
    Asset<AudioClip> TaskSound() const { return _model->GameTextSound(); }

    /// Never raised for a game that names a picture which the catalog lacks.
    Event<> OnPrepared;

private:
    void OnStart() override { Load(); }

    Task<> Load();

    std::shared_ptr<AbcPuzzleGameLoadedModel> _model;
};

/// The base of the components that begin their work when the storage is prepared.
class StorageReader : public Component {
public:
    static void Describe(Type<StorageReader>& type) { type.Field("_storage", &StorageReader::_storage); }

protected:
    virtual void OnPrepared() = 0;

    Handle<PuzzleABCStorage> _storage;

private:
    void OnCreated() final { _storage->OnPrepared.Add(*this, &StorageReader::OnPrepared); }
    void OnDisabled() final;
};

/// Draws an outline on each place, and removes it when its item lands.
class OutlineItemsInstantiater final : public StorageReader {
public:
    static void Describe(Type<OutlineItemsInstantiater>& type);

private:
    void OnEnabled() override;
    void OnPrepared() override;

    void AddOutline(const RenderDataContainer& data, RectTransform& place);
    void RemoveNextOutline();

    std::vector<Handle<RectTransform>> _positions;  ///< The letter's place, and one for each picture.
    Handle<TemplateGetter> _templateGetter;

    std::queue<Handle<SceneObject>> _objects;
};

/// Puts the next item into the panel whenever the game's sound queue finishes a run, whatever that run was, and ends
/// the game when no picture is left.
class DraggableItemsInstantiater final : public StorageReader {
public:
    static void Describe(Type<DraggableItemsInstantiater>& type);

    /// A new item's clip, and its word, which is empty for the letter.
    Event<const Asset<AudioClip>&> OnInstantiateElement;
    Event<const std::string&> OnInstantiateText;

private:
    void OnEnabled() override;
    void OnPrepared() override;

    void MakeNextItem();
    void MakeItem(const RenderDataContainer& data, const Asset<AudioClip>& sound, const std::string& word);

    std::vector<Handle<RectTransform>> _positions;  ///< The same as the outlines'.
    Handle<TemplateGetter> _templateGetter;
    Asset<Template> _draggableTemplate;  ///< It has a `DragInitsHandler` on its root.
    Handle<SceneObject> _parent;

    std::queue<std::shared_ptr<DraggableObjectModel>> _pictures;
    std::size_t _currentItem = 0;
};

/// Says the placed letter, and for a placed picture that the letter is for it.
class PuzzleSoundPlayer final : public StorageReader {
public:
    static void Describe(Type<PuzzleSoundPlayer>& type);

private:
    void OnEnabled() override;
    void OnPrepared() override { _additionalSound = _storage->IsForSound(); }

    void SayPlacedItem();

    Handle<DraggableItemsInstantiater> _instantiater;

    Asset<AudioClip> _currentSound;
    Asset<AudioClip> _additionalSound;
    int _order = 0;
};

/// Says the task, until the first item lands. It has an audio source of its own, because a run of the game's sound
/// queue would hand out an item.
class PuzzleTaskPlayer final : public StorageReader, public ITaskVoicePlayer {
public:
    static void Describe(Type<PuzzleTaskPlayer>& type);

private:
    void OnEnabled() override;
    void OnPrepared() override { SayTask(); }

    Step SayTask();

    Handle<AudioSource> _audioSource;
};

/// Shows the word of the item that was placed last, after `_additionalText`.
class PuzzleTextDisplayer final : public Component {
public:
    static void Describe(Type<PuzzleTextDisplayer>& type);

private:
    void OnEnabled() override;

    Handle<Label> _text;
    Handle<DraggableItemsInstantiater> _instantiater;
    std::string _additionalText;

    std::string _currentText;
};

}  // namespace Morwick::LetterPuzzle
