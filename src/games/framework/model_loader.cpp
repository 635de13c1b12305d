/*
 * Builds a loaded model from an assets model and caches it. GetGameLoadedModelAsync asks the
 * ModelCache, which answers from its entries or evicts the finished ones and starts a new load.
 * Build then picks a builder by the model's dynamic type. Builders other than the list's start
 * their loads in a Batch, await Finish, and after that read the boxes to make the model. The list
 * builder loads its members one after another through the same dispatch, without asking the cache.
 */
#include "games/framework/model_loader.h"

#include <algorithm>

#include "assets/asset_loading.h"
#include "foundation/utility.h"
#include "games/framework/coloring_models.h"
#include "games/framework/container_models.h"
#include "games/framework/puzzle_models.h"

namespace Morwick {

namespace {

// Copies the value out of each box through Ref's conversion to T. It takes what the boxes hold at
// that moment, so the builders call it after Finish; earlier, a box could still be unfilled.
template <class T>
std::vector<T> Unboxed(const std::vector<Ref<T>>& boxes) {
    return {boxes.begin(), boxes.end()};
}

/// The loads of one game. All are started before the first is awaited, and each fills a box.
class Batch {
public:
    using SoundBox = SoundDescriptionCollection::Box;
    using PieceBox = DraggableObjectsCollection::Box;

    /// The box stays empty for a reference that names nothing.
    template <class T>
    Ref<AssetWrapper<T>> Load(const AssetReference& reference) {
        return AssetLoadingExtension::ToAssetRef<T>(reference, _tasks).value_or(Ref<AssetWrapper<T>>());
    }

    SoundBox LoadSound(const std::string& key) {
        // When there is nothing to load for the key, an empty box is recorded and returned, so the
        // caller has a box in either case.
        return _sounds.emplace_back(SoundDescriptionCollection::WrapSoundAssetToLoad(key, _tasks).value_or(SoundBox()));
    }

    /// The clips of 1 up to the number.
    std::vector<SoundBox> LoadDigits(const std::string& number) {
        auto digits = SoundDescriptionCollection::PrepareSequenceOfDigitSounds(_tasks, number);
        // The digit boxes join the other sounds, so that Finish gives them back too when a load
        // fails.
        _sounds.insert(_sounds.end(), digits.begin(), digits.end());
        return digits;
    }

    void LoadPieces(const PuzzleGameAssetsModel& puzzle) {
        // This assigns and does not append, so a batch can carry the pieces of one puzzle; a
        // second call would lose track of the first set.
        _pieces = DraggableObjectsCollection::WrapDraggableItemsToLoad(puzzle.DraggablePuzzleItems(), _tasks);
    }
    PuzzleGameLoadedModel::Pieces Pieces() const { return Unboxed(_pieces); }

    /// Waits for every load, even after one has failed, so that all that did load can be given back. The wrappers go
    /// with their boxes, but the catalogs would keep their models.
    Task<> Finish() {
        std::exception_ptr firstError;
        for (const Task<>& task : _tasks) {
            try {
                co_await task;
            } catch (...) {
                // The first error is the one reported; later ones are dropped, but their tasks are
                // still awaited.
                if (!firstError) firstError = std::current_exception();
            }
        }
        if (!firstError) co_return;
        // Releasing has to wait until the loop has seen the end of each task. A load still running
        // could otherwise fill its box after that box had been dealt with, and its model would
        // stay loaded.
        for (const PieceBox& piece : _pieces) ReleasePart(piece.Value());
        for (const SoundBox& sound : _sounds) ReleasePart(sound.Value());
        std::rethrow_exception(firstError);
    }

private:
    // The loads started through this batch, in order of their start. The helpers receive this
    // vector to add to, and Finish awaits what it holds.
    std::vector<Task<>> _tasks;
    std::vector<SoundBox> _sounds;
    std::vector<PieceBox> _pieces;
};

// A builder checks its assets model before it starts a load, so that a refusal leaves nothing to give back. Its caller
// keeps that model alive.

void RequireTextId(const std::string& gameTextId) {
    if (gameTextId.empty()) throw ArgumentNullError("The game has no text id", "_gameTextId");
}

// Declared early because the calls form a circle: this function calls Build, Build calls the list
// builder, and the list builder calls this function for its members.
Task<LoadedModelPtr> LoadGameAssetsByModelAsync(AssetsModelPtr assets);

Task<LoadedModelPtr> LoadListOfGameAssetAsync(const GameAssetsModelList& list) {
    GameLoadedModelList::Pairs pairs;
    try {
        for (const auto& game : list.Games()) {
            // The check comes when the loop reaches the member, so earlier members may be loaded
            // by then; the catch below disposes them.
            if (!game) throw ArgumentNullError("A member of the list game is absent", "_games");
            const AssetsModelPtr assets = game->SharedAssetsModel();
            // A member without an assets model is no error. It gets no pair, though it remains in
            // the list's games.
            if (!assets) continue;
            // Each member is awaited before the next one starts. A member that is itself a list is
            // handled by the same recursion.
            const LoadedModelPtr model = co_await LoadGameAssetsByModelAsync(assets);
            pairs.emplace_back(assets, model);
        }
    } catch (...) {
        // If the third member fails, the first two are complete models that nobody else holds, so
        // they are disposed here. The failed one has already given back its parts in its own
        // Finish.
        for (const auto& pair : pairs) pair.second->Dispose();
        throw;
    }
    co_return std::make_shared<GameLoadedModelList>(list.Games(), std::move(pairs));
}

Task<LoadedModelPtr> LoadContainerAssetsModelAsync(const ContainerAssetsModel& assets) {
    Batch batch;
    const auto container = batch.Load<Template>(assets.AssetContainer());
    co_await batch.Finish();
    co_return std::make_shared<GameLoadedModel>(container);
}

Task<LoadedModelPtr> CreateColoringLoadedModelAsync(const ColoringAssetsModel& page) {
    Batch batch;
    const auto outline = batch.Load<Texture>(page.OutLineAsset());
    const auto region = batch.Load<Texture>(page.RegionAsset());
    const auto container = batch.Load<Template>(page.AssetContainer());
    co_await batch.Finish();
    co_return std::make_shared<ColoringLoadedModel>(outline, region, container);
}

Task<LoadedModelPtr> CreateTraceLoadedModelAsync(const TraceAssetsModel& trace) {
    RequireTextId(trace.GameTextId());
    Batch batch;
    const auto task = batch.LoadSound(trace.GameTextId());
    const auto outline = batch.Load<Texture>(trace.OutLineAsset());
    const auto region = batch.Load<Texture>(trace.RegionAsset());
    const auto letter = batch.Load<Template>(trace.TraceTemplateAsset());
    co_await batch.Finish();
    co_return std::make_shared<TraceLoadedModel>(letter, outline, region, task);
}

/// Starts what every puzzle has, and answers the box of its spoken task.
Batch::SoundBox StartPuzzle(Batch& batch, const PuzzleGameAssetsModel& puzzle) {
    // This check precedes the first load, which keeps a refused puzzle from leaving anything
    // behind. A builder must therefore call StartPuzzle before it adds loads of its own.
    RequireTextId(puzzle.GameTextId());
    const auto task = batch.LoadSound(puzzle.GameTextId());
    batch.LoadPieces(puzzle);
    return task;
}

Task<LoadedModelPtr> CreatePuzzleLoadedModelAsync(const PuzzleGameAssetsModel& puzzle) {
    Batch batch;
    const auto task = StartPuzzle(batch, puzzle);
    co_await batch.Finish();
    co_return std::make_shared<PuzzleGameLoadedModel>(batch.Pieces(), task);
}

Task<LoadedModelPtr> CreateAbcPuzzleLoadedModelAsync(const AbcPuzzleGameAssetsModel& puzzle) {
    Batch batch;
    const auto task = StartPuzzle(batch, puzzle);
    const auto isFor = batch.LoadSound(puzzle.DescriptionIsForSoundAssetId());
    // For the text id "Apple" the key is "A". StartPuzzle has already refused an empty id, so
    // there is a first character. The letter is made from the box itself, before the load has
    // finished, and not from the box's value.
    const LetterModel letter(batch.LoadSound(puzzle.GameTextId().substr(0, 1)));
    co_await batch.Finish();
    co_return std::make_shared<AbcPuzzleGameLoadedModel>(letter, isFor, batch.Pieces(), task);
}

// Text that does not parse counts as 0 and is refused together with zero and negative numbers. The
// number "3" with the description "3 apples" passes; "3" with "apples" fails for want of a space.
void RequireCountable(const std::string& number, const std::string& description) {
    if (Utility::TryParseInt(number).value_or(0) < 1) {
        throw ArgumentError(fmt::format("\"{}\" is not a number to count to", number));
    }
    if (description.find(' ') == std::string::npos) {
        throw ArgumentError(fmt::format("\"{}\" is not a number and an object's name", description));
    }
}

Task<LoadedModelPtr> CreateNumberPuzzleLoadedModelAsync(const NumberPuzzleGameAssetsModel& puzzle) {
    RequireCountable(puzzle.GameTextId(), puzzle.NumberAndObjectDescription());
    Batch batch;
    const auto task = StartPuzzle(batch, puzzle);
    const auto description = batch.Load<AudioClip>(puzzle.NumberAndObjectDescriptionSoundAsset());
    // For the text id "3" this loads the clips of 1, 2 and 3.
    const auto digits = batch.LoadDigits(puzzle.GameTextId());
    co_await batch.Finish();
    const ObjectAndDigitsSoundsLoadedModel sounds(puzzle.NumberAndObjectDescription(), description, Unboxed(digits));
    co_return std::make_shared<NumberPuzzleGameLoadedModel>(sounds, batch.Pieces(), task);
}

/// The boxes of one number of a sum.
struct SumElement {
    // The digit as written in the sum. It is kept because the element's text is put together after
    // Finish, when the loop over the sum is over.
    std::string digit;
    Ref<AssetWrapper<AudioClip>> description;
    std::vector<Batch::SoundBox> digits;
};

Task<LoadedModelPtr> CreateMathPuzzleLoadedModelAsync(const MathPuzzleGameAssetsModel& puzzle) {
    const std::string& sum = puzzle.MathExpression();
    const auto isCountable = [&sum](std::size_t index) { return sum[index] >= '1' && sum[index] <= '9'; };
    // The length is tested first, which keeps the indexes in range. "2+3=5" has digits at 0, 2 and
    // 4 and passes; "5+5=10" has six characters and is refused, as is a sum with a 0 in a digit's
    // place. The list of pieces must not be empty because its front is read after the loads.
    if (sum.size() != 5 || !isCountable(0) || !isCountable(2) || !isCountable(4) ||
        puzzle.DraggablePuzzleItems().empty()) {
        throw ArgumentError(fmt::format("\"{}\" is not a sum of digits with an object to count", sum));
    }

    Batch batch;
    const auto task = StartPuzzle(batch, puzzle);
    std::vector<SumElement> elements;
    for (const AssetReference* clip :
         {&puzzle.FirstExpressionSoundAssetElement(), &puzzle.SecondExpressionSoundAssetElement(),
          &puzzle.ResultExpressionSoundAssetElement()}) {
        // The number of elements so far gives the position: 0, 1 and 2 lead to the characters 0, 2
        // and 4. For "2+3=5" the digits are "2", "3" and "5", matched with the first, second and
        // result clips.
        const std::string digit = sum.substr(2 * elements.size(), 1);
        elements.push_back({digit, batch.Load<AudioClip>(*clip), batch.LoadDigits(digit)});
    }
    // The signs stand at 1 and 3, so "2+3=5" asks for the keys "+" and "=".
    const std::vector signs{batch.LoadSound(sum.substr(1, 1)), batch.LoadSound(sum.substr(3, 1))};
    const auto expression = batch.LoadSound(sum);
    co_await batch.Finish();

    // The first piece names the object for the whole sum: with the id "apple", the element "2" is
    // described as "2 apple".
    const std::string& objectName = puzzle.DraggablePuzzleItems().front().DraggableObjectsId();
    std::vector<ObjectAndDigitsSoundsLoadedModel> sounds;
    sounds.reserve(elements.size());
    for (const SumElement& element : elements) {
        sounds.emplace_back(element.digit + " " + objectName, element.description, Unboxed(element.digits));
    }
    co_return std::make_shared<MathPuzzleGameLoadedModel>(sounds, Unboxed(signs), expression, batch.Pieces(), task);
}

/// Each kind comes before its base.
Task<LoadedModelPtr> Build(const BaseGameAssetsModel& assets) {
    if (const auto* list = dynamic_cast<const GameAssetsModelList*>(&assets)) return LoadListOfGameAssetAsync(*list);
    if (const auto* one = dynamic_cast<const ContainerAssetsModel*>(&assets))
        return LoadContainerAssetsModelAsync(*one);
    if (const auto* trace = dynamic_cast<const TraceAssetsModel*>(&assets)) return CreateTraceLoadedModelAsync(*trace);
    if (const auto* abc = dynamic_cast<const AbcPuzzleGameAssetsModel*>(&assets))
        return CreateAbcPuzzleLoadedModelAsync(*abc);
    if (const auto* number = dynamic_cast<const NumberPuzzleGameAssetsModel*>(&assets)) {
        return CreateNumberPuzzleLoadedModelAsync(*number);
    }
    if (const auto* sum = dynamic_cast<const MathPuzzleGameAssetsModel*>(&assets)) {
        return CreateMathPuzzleLoadedModelAsync(*sum);
    }
    // The letter, number and sum models are puzzles too and would match here. Tested after this
    // line, a sum would load as a plain puzzle, without its signs and digits. A new kind of puzzle
    // has to be tested above it.
    if (const auto* puzzle = dynamic_cast<const PuzzleGameAssetsModel*>(&assets))
        return CreatePuzzleLoadedModelAsync(*puzzle);
    if (const auto* page = dynamic_cast<const ColoringAssetsModel*>(&assets))
        return CreateColoringLoadedModelAsync(*page);
    // Build is no coroutine and throws right at the call. LoadGameAssetsByModelAsync is one, so
    // its caller meets the error as a failed task.
    throw ArgumentError(fmt::format("Game Assets model is invalid for {}!", NameOfType(typeid(assets))));
}

// The pointer is taken by value, so this coroutine's frame owns a share of the model while the
// builder is suspended. The builders hold mere references and rely on that.
Task<LoadedModelPtr> LoadGameAssetsByModelAsync(AssetsModelPtr assets) { co_return co_await Build(*assets); }

/// The games that are loaded or loading: one, unless requests for different games have overlapped.
class ModelCache {
public:
    Task<LoadedModelPtr> Get(const AssetsModelPtr& assets) {
        // Failed loads are dropped before the lookup; otherwise a game that failed once would
        // answer with its old error forever.
        std::erase_if(_entries, [](const Entry& entry) { return entry.load.IsFaulted(); });
        // The lookup must come before the eviction, which would dispose the very game being asked
        // for.
        if (auto cached = TryGetCachedLoadedGame(assets.get())) return *cached;
        EvictLoadedGames();
        const Task<LoadedModelPtr> load = LoadGameAssetsByModelAsync(assets);
        // The task is stored, not its result, so a second request can join a load under way. The
        // entry also shares ownership of the assets model, so its address, which serves as the
        // key, cannot pass to another model while the entry lives.
        _entries.push_back({assets, load});
        return load;
    }

private:
    struct Entry {
        AssetsModelPtr assets;
        Task<LoadedModelPtr> load;
    };

    std::optional<Task<LoadedModelPtr>> TryGetCachedLoadedGame(const BaseGameAssetsModel* assets) const {
        for (const Entry& entry : _entries) {
            // Models are matched by address, not by content. The task may still be running.
            if (entry.assets.get() == assets) return entry.load;
            // A result can be read only once the load has succeeded. A member requested while its
            // list is still loading is therefore not found, and gets a load of its own.
            if (!entry.load.IsSucceeded()) continue;
            const auto list = std::dynamic_pointer_cast<GameLoadedModelList>(entry.load.Result());
            if (auto member = list ? list->FindModel(assets) : nullptr) return TaskFromResult(member);
        }
        return std::nullopt;
    }

    /// The entries go first, so that a release that fails leaves no half-released game behind.
    void EvictLoadedGames() {
        std::vector<LoadedModelPtr> evicted;
        for (const Entry& entry : _entries) {
            // A load still running has no model to dispose yet. It keeps its entry, and a later
            // request that misses the cache evicts it once it has succeeded.
            if (entry.load.IsSucceeded()) evicted.push_back(entry.load.Result());
        }
        std::erase_if(_entries, [](const Entry& entry) { return entry.load.IsSucceeded(); });
        for (const auto& model : evicted) RunGuarded("Releasing a game", [&model] { model->Dispose(); });
    }

    std::vector<Entry> _entries;
};

}  // namespace

Task<LoadedModelPtr> GamesModelsCollection::GetGameLoadedModelAsync(AssetsModelPtr gameModelToLoad) {
    if (!gameModelToLoad) throw ArgumentNullError("There is no assets model to load", "gameModelToLoad");
    // The cache is shared by the requests of a run. The by-value parameter keeps the assets model
    // alive for the length of this await.
    co_return co_await PerRun<ModelCache>().Get(gameModelToLoad);
}

}  // namespace Morwick
