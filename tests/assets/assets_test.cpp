/*
 * Exercises the way from an asset reference to a loaded asset and back to its release. It begins
 * with loads that requests share, goes on to references that cache an asset or open a scene, and
 * ends with the sound and draggable catalogs and the update of catalogs. Tasks advance only as the
 * tests run frames or set results by hand. Weak pointers, use counts and load handles then show
 * whether an asset is still held.
 */
#include "assets/asset_loading.h"
#include "assets/content_update.h"
#include "assets/custom_asset_reference.h"
#include "assets/draggable_objects.h"
#include "assets/sound_descriptions.h"
#include "runtime/scene/template.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using AssetLoadingExtension::ToAssetRef;
using AssetStorage::LoadWrapperAsync;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AssetsTest : public SceneTest {
protected:
    AssetsTest() { Define("toy", "template", R"({"name": "Toy"})"); }

    // Runs frames until the task is done, ten at most, so that a stuck load can't hang the test.
    // Result throws the error of a failed task, which the checks for exceptions around this call
    // rely on.
    template <class T>
    T Await(const Task<T>& task) {
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame) RunFrames();
        return task.Result();
    }

    const AssetReference _toy{"toy"};
    std::vector<Task<>> _tasks;
};

using Gateway = AssetsTest;

TEST_F(Gateway, OwnersOfAJoinedLoadDisposeInEitherOrder) {
    // With 0 the request that began the load leaves first, with 1 the one that joined it.
    for (const int first : {0, 1}) {
        std::vector<Task<AssetWrapper<Template>>> loads{LoadWrapperAsync<Template>(_toy),
                                                        LoadWrapperAsync<Template>(_toy)};
        // No frame has run since the first request, so the second one finds its load still under
        // way and joins it.
        EXPECT_FALSE(loads[0].IsCompleted());
        AssetWrapper<Template> leaving = Await(loads[first]);
        AssetWrapper<Template> staying = Await(loads[1 - first]);
        // The finished tasks hold wrappers too; dropping them leaves the two local ones.
        loads.clear();
        const AssetHandle load = staying.Load();
        const std::weak_ptr<Template> toy = staying.Result();
        EXPECT_EQ(leaving.Load(), load);

        // A wrapper and its copy stand for one owner. If each disposal counted, these two would
        // already end the load that the other wrapper still uses.
        AssetWrapper<Template>(leaving).Dispose();
        leaving.Dispose();
        EXPECT_FALSE(leaving.Result());
        EXPECT_TRUE(load.IsValid());
        // Made before the last owner leaves, to show below that an instance outlives its template.
        const Handle<SceneObject> instance = Instantiate(staying.Result());

        staying.Dispose();
        RunFrames();
        EXPECT_FALSE(load.IsValid());
        EXPECT_TRUE(toy.expired());
        EXPECT_TRUE(instance);
    }
}

TEST_F(Gateway, OnlyTheSameReferenceJoins) {
    Define("other", "template", R"({"name": "Other"})");
    const auto byReference = LoadWrapperAsync<Template>(_toy);
    const auto byKey = LoadWrapperAsync<Template>("toy");
    const auto other = LoadWrapperAsync<Template>("other");
    // A request by plain key gets a load of its own, even though the key is the same.
    EXPECT_NE(Await(byKey).Load(), Await(byReference).Load());
    EXPECT_EQ(Await(other).Result()->Root().Name(), "Other");
    // Joining is possible only while a load is under way: the earlier one has completed, so this
    // request gets a new handle.
    EXPECT_NE(Await(LoadWrapperAsync<Template>(_toy)).Load(), byReference.Result().Load());
}

TEST_F(Gateway, AFailedLoadFailsEveryRequestAndIsNotRemembered) {
    const AssetReference late("late");
    const auto first = LoadWrapperAsync<Template>(late);
    const auto second = LoadWrapperAsync<Template>(late);
    EXPECT_THROW(Await(first), ContentError);
    EXPECT_THROW(Await(second), ContentError);
    Define("late", "template", R"({"name": "Late"})");
    // The same reference that has just failed twice succeeds once its key is defined.
    EXPECT_TRUE(Await(LoadWrapperAsync<Template>(late)).Result());
    // The key exists now, but it names a template, so asking for a clip fails as content.
    EXPECT_THROW(Await(LoadWrapperAsync<AudioClip>(late)), ContentError);

    // An empty reference is no error: the task is complete at once, its wrapper holds no asset,
    // and a warning is logged. The first Result takes the wrapper from the task, the second the
    // asset from the wrapper.
    EXPECT_FALSE(LoadWrapperAsync<Template>(AssetReference()).Result().Result());
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre("Asset Ref is not valid"));
}

TEST_F(Gateway, ABatchSkipsInvalidKeysAndReleasesWhatNobodyTakes) {
    std::weak_ptr<Template> toy = Content::Load<Template>("toy");
    {
        const auto boxes = AssetLoadingExtension::ToListOfAssetRef<Template>(
            {AssetReference("missing"), AssetReference(""), _toy}, _tasks);
        // Boxes keep the places of their references, while a task is added only for a valid key.
        // So the toy has box 2 but task 1.
        EXPECT_FALSE(boxes[1]);
        EXPECT_EQ(_tasks.size(), 2);
        EXPECT_THROW(Await(WhenAll(_tasks)), ContentError);
        // The missing key has failed the whole batch, so the toy's own load is awaited separately.
        Await(_tasks[1]);
        toy = boxes[2]->Value().Result();
        EXPECT_FALSE(toy.expired());
    }
    // The end of the block destroys the boxes, and the toy goes with them although its finished
    // task is still in the list.
    EXPECT_TRUE(toy.expired());

    ToAssetRef<Template>(_toy, _tasks);  // The caller is gone before the box is filled.
    Await(_tasks.back());
}

TEST_F(Gateway, QueriesFindLocationsAndNothingToDownload) {
    Define("other", "template", "{}");
    const auto locations = Await(AssetStorage::GetResourceLocationsAsync({_toy, AssetReference("other"), _toy}));
    // Three references give two locations: the repeated one is listed once, and the order is kept.
    ASSERT_EQ(locations.size(), 2);
    EXPECT_EQ(locations[1].key, "other");
    // No test delivery is set here. With RemoteContent, which reports a size for the same key, the
    // answer is false.
    EXPECT_TRUE(Await(AssetStorage::IsAssetsDownloaded({"books"})));
}

class CustomReference : public AssetsTest {
protected:
    void Watch(CustomAssetReference& reference) {
        reference.OnAssetLoaded.Add([this] { _events.emplace_back("loaded"); });
        reference.OnAssetUnloaded.Add([this] { _events.emplace_back("unloaded"); });
    }

    std::vector<std::string> _events;
};

TEST_F(CustomReference, LoadsItsSceneManyTimesButReportsOneUnload) {
    Define("scenes/A", "scene", R"({"objects": []})");
    Define("scenes/B", "scene", R"({"objects": []})");
    CustomAssetReference a(AssetReference("scenes/A"));
    CustomAssetReference b(AssetReference("scenes/B"));
    CustomAssetReference missing(AssetReference("scenes/Missing"));
    Watch(a);
    Watch(missing);

    EXPECT_EQ(Await(a.LoadSceneAsync()).key, "scenes/A");
    EXPECT_THROW(Await(missing.LoadSceneAsync()), ContentError);
    a.Dispose();
    // Disposing of a reference that has loaded only a scene logs this message and raises no unload
    // event.
    EXPECT_THAT(TakeLog(Log::Level::Message), ElementsAre("Original asset reference is not valid!"));
    EXPECT_THAT(_events, ElementsAre("loaded"));
    // Opening B unloads A, which reports it; A then loads and reports again; the second B unloads
    // A once more, but that goes unreported. The failed reference is watched as well and adds no
    // event.
    for (auto* next : {&b, &a, &b}) Await(next->LoadSceneAsync());
    EXPECT_EQ(Scenes::ActiveName(), "B");
    EXPECT_THAT(_events, ElementsAre("loaded", "unloaded", "loaded"));
}

TEST_F(CustomReference, CachesItsAssetUntilTheLifetimeEnds) {
    CustomAssetReference reference(_toy);
    Watch(reference);
    const auto lifetime = LifetimeDefinition::FromEternal();
    const std::weak_ptr<Template> toy = Await(reference.LoadAssetAsync<Template>(lifetime));
    // The second request completes without a frame and yields the same object, so it comes from
    // the cache.
    EXPECT_TRUE(toy.lock() && reference.LoadAssetAsync<Template>().Result() == toy.lock());
    // A cached asset of another type is a failed cast, not a failed load.
    EXPECT_THROW(reference.LoadAssetAsync<AudioClip>().Result(), CastError);
    lifetime->Terminate();
    // The lifetime and the disposal together must report a single unload.
    reference.Dispose();
    EXPECT_TRUE(toy.expired());
    EXPECT_THAT(_events, ElementsAre("loaded", "unloaded"));
}

TEST_F(CustomReference, DisposingDuringALoadCancelsIt) {
    CustomAssetReference reference(_toy);
    Watch(reference);
    const auto load = reference.LoadAssetAsync<Template>();
    reference.Dispose();
    // Gives the cancelled load time to finish, in which case it would wrongly report that it has
    // loaded.
    RunFrames(3);
    EXPECT_THROW(load.Result(), TaskCancelled);
    EXPECT_THAT(_events, ElementsAre("unloaded"));
}

TEST_F(CustomReference, NeedsAValidKeyAndIsEqualByIt) {
    EXPECT_THROW(CustomAssetReference(AssetReference("")), ArgumentError);
    const CustomAssetReference one(_toy);
    const CustomAssetReference twin(AssetReference("toy"));
    // Equality goes by the key alone, while WrapsSameReference tells two references with equal
    // keys apart.
    EXPECT_TRUE(one == twin);
    EXPECT_FALSE(one.WrapsSameReference(twin));
}

class Catalogs : public AssetsTest {
protected:
    Catalogs() {
        OpenContent();
        // The rows are edge cases: an id that occurs twice, an entry without a sound, and one
        // whose picture key doesn't exist.
        Define("Draggable Objects", "asset",
               R"({"type": "DraggableObjectCollectionInitialization", "_draggableObjects": [
            {"_draggableObjectId": "cat", "_picture": "words/cat", "_sound": "voice/words/cat"},
            {"_draggableObjectId": "cat", "_picture": "words/dog", "_sound": "voice/words/dog"},
            {"_draggableObjectId": "mute", "_picture": "words/cat"},
            {"_draggableObjectId": "typo", "_picture": "words/cta", "_sound": "voice/words/cat"}]})");
    }

    auto LoadDraggables(const std::vector<std::string>& ids) {
        // Tasks that failed in an earlier call would otherwise make this WhenAll fail again with
        // the old error.
        _tasks.clear();
        auto boxes = DraggableObjectsCollection::WrapDraggableItemsToLoad(ids, _tasks);
        Await(WhenAll(_tasks));
        return boxes;
    }
};

TEST_F(Catalogs, TheAppSpeaksEveryLetterAndNumber) {
    std::vector<std::string> letters{""};
    for (char letter = 'A'; letter <= 'Z'; ++letter) letters.emplace_back(1, letter);
    const auto spokenLetters = SoundDescriptionCollection::WrapSoundAssetToLoad(_tasks, letters);
    const auto spokenNumbers = SoundDescriptionCollection::PrepareSequenceOfDigitSounds(_tasks, "20");
    for (const char* text : {"0", "-2", "x", "3x"})
        SoundDescriptionCollection::PrepareSequenceOfDigitSounds(_tasks, text);
    // 26 letters and the numbers 1 to 20 make 46, so the empty letter and the four texts above add
    // no task.
    ASSERT_EQ(_tasks.size(), 46);
    Await(WhenAll(_tasks));
    EXPECT_EQ(spokenLetters.back().Value()->Sound()->Name(), "voice/letters/Z");
    EXPECT_EQ(spokenNumbers.back().Value()->Sound()->Name(), "voice/numbers/20");
    EXPECT_THAT(AssetReference::FindUnknownKeys(), IsEmpty());
}

TEST_F(Catalogs, ASoundIsCachedUntilAnyModelOfItIsDisposed) {
    using SoundDescriptionCollection::GetSoundByDescriptionAsync;
    const auto first = GetSoundByDescriptionAsync("A");
    const auto overlapping = Await(GetSoundByDescriptionAsync("A"));
    // Both requests began before anything was cached, so each has its own model. The cache keeps
    // the first one, as the next line shows.
    EXPECT_NE(overlapping, first.Result());
    EXPECT_EQ(GetSoundByDescriptionAsync("A").Result(), first.Result());
    overlapping->Dispose();
    EXPECT_TRUE(first.Result()->Sound());

    // The disposal emptied the cache, so this is a new model. The weak pointer leaves the cache as
    // its only owner.
    const std::weak_ptr<SoundDescriptionLoadedModel> onlyInTheCache = Await(GetSoundByDescriptionAsync("A"));
    EXPECT_NE(onlyInTheCache.lock(), first.Result());
    // A raw pointer, because a shared one held here would keep the model alive and hide whether
    // the cache lets it go.
    auto* model = onlyInTheCache.lock().get();
    model->Dispose();
    EXPECT_TRUE(onlyInTheCache.expired());
}

TEST_F(Catalogs, DraggablesLoadBothAssetsOfTheFirstEntryOfAnId) {
    const auto boxes = LoadDraggables({"cat", "Cat", "cat"});
    // Ids are case-sensitive; an unknown one leaves a null model in its place.
    EXPECT_FALSE(boxes[1].Value());
    EXPECT_EQ(LoadDraggables({"cat"})[0].Value(), boxes[0].Value());
    boxes[0].Value()->Dispose();
    // The two equal ids were loaded as separate models, so disposing of box 0 leaves the assets of
    // box 2 in place.
    EXPECT_FALSE(boxes[0].Value()->Picture());
    EXPECT_EQ(boxes[2].Value()->Picture()->Name(), "words/cat");
    EXPECT_EQ(boxes[2].Value()->Sound()->Name(), "voice/words/cat");
    // A disposed model isn't handed out again; the new request gets one that has its picture.
    EXPECT_TRUE(LoadDraggables({"cat"})[0].Value()->Picture());
}

TEST_F(Catalogs, ABrokenDraggableFailsAndReleasesItsOtherAsset) {
    auto picture = Content::Load<Sprite>("words/cat");
    EXPECT_THAT([&] { LoadDraggables({"mute"}); },
                testing::ThrowsMessage<ContentError>(HasSubstr("'mute' has no sound")));
    EXPECT_THAT([&] { LoadDraggables({"typo"}); }, testing::ThrowsMessage<ContentError>(HasSubstr("words/cta")));
    // Only the local pointer is left, so the entry that failed for want of a sound has given its
    // picture back.
    EXPECT_EQ(picture.use_count(), 1);
    EXPECT_THAT(AssetReference::FindUnknownKeys(), ElementsAre("words/cta"));
}

TEST_F(Catalogs, WithoutTheirAssetsTheyAreEmpty) {
    Content::Remove("Sound description");
    Content::Remove("Draggable Objects");
    // Without a catalog a load gives a null model, while the direct lookup on the next line
    // throws.
    EXPECT_FALSE(SoundDescriptionCollection::GetSoundByDescriptionAsync("A").Result());
    EXPECT_THROW(SoundDescriptionCollection::GetAssetReference("A"), KeyNotFoundError);
    EXPECT_FALSE(LoadDraggables({"cat"})[0].Value());
    EXPECT_THROW(DraggableObjectsCollection::GetDraggableObjectInitializationModel("cat"), KeyNotFoundError);
    // The draggable catalog is asked twice but warns once, and the missing sound catalog doesn't
    // warn at all.
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre("Resouce with Draggable Objects doesn't exist!"));
}

/// Looks up every catalog id below `data`, which throws for one that the catalog lacks.
void ResolveIds(const Data& data) {
    if (data.IsList()) {
        for (const Data& item : data.AsList()) ResolveIds(item);
    }
    if (!data.IsMap()) return;
    for (const auto& [field, value] : data.AsMap()) {
        // An empty string goes down one call as well and returns there, being neither list nor
        // map, so an unset id is never looked up.
        if (!value.IsString() || value.AsString().empty()) {
            ResolveIds(value);
        } else if (field == "_gameTextId" || field == "_descriptionIsFoSoundAssetId") {
            SoundDescriptionCollection::GetAssetReference(value.AsString());
        } else if (field == "_draggableObjectsId") {
            const auto& entry = DraggableObjectsCollection::GetDraggableObjectInitializationModel(value.AsString());
            EXPECT_TRUE(entry.PictureAsset().RuntimeKeyIsValid() && entry.SoundAsset().RuntimeKeyIsValid())
                << value.AsString();
        }
    }
}

using AppContent = SceneTest;

// At run time an unknown id is only a null model, which breaks its game later and elsewhere.
TEST_F(AppContent, EveryCatalogIdResolves) {
    OpenContent();
    // Proves that the walk reaches an id inside a list and a map and throws for an unknown one;
    // otherwise the loop below could pass without checking anything.
    ASSERT_THROW(ResolveIds(Data::FromJson(R"({"rounds": [{"_gameTextId": "?"}]})")), KeyNotFoundError);
    for (const ContentEntry* entry : Content::Entries()) {
        if (entry->kind != "asset") continue;
        EXPECT_NO_THROW(ResolveIds(Content::ReadDocument(entry->key))) << entry->key;
    }
}

/// A delivery whose slow operations the test completes by hand.
struct RemoteContent final : IContentDelivery {
    Task<> Initialize() override {
        ++starts;
        return {};
    }
    Task<std::vector<std::string>> CheckForCatalogUpdates() override { return check.GetTask(); }
    Task<> UpdateCatalogs(std::vector<std::string> catalogs) override {
        updated = std::move(catalogs);
        // Updating and downloading share one source, so a single SetResult completes both.
        return transfer.GetTask();
    }
    Task<std::int64_t> GetDownloadSize(std::vector<std::string> keys) override {
        // Ten for each key, repeats included: two equal keys give 20.
        return TaskFromResult<std::int64_t>(10 * std::ssize(keys));
    }
    Task<> DownloadDependencies(std::vector<std::string> /*keys*/) override { return transfer.GetTask(); }

    int starts = 0;
    std::vector<std::string> updated;
    TaskSource<std::vector<std::string>> check;
    TaskSource<> transfer;
};

class ContentUpdate : public AssetsTest {
protected:
    ContentUpdate() {
        auto remote = std::make_unique<RemoteContent>();
        // Ownership moves to AssetPlatform on the next line, so this pointer is good only while
        // that delivery stays in place.
        _remote = remote.get();
        AssetPlatform::SetDelivery(std::move(remote));
        // The delivery has to be set before these components load, as the test expects one
        // initialisation to have reached it.
        LoadObjects(R"([{"name": "Updates", "components": ["AssetSystemInitializer", "CatalogUpdater",
                                                           "UpdatesDownloader", "UpdateWrapper"]}])");
        At("Updates").Get<CatalogUpdater>().Completed.Add([this] { ++_completions; });
    }

    RemoteContent* _remote;
    int _completions = 0;
};

TEST_F(ContentUpdate, CompletesAfterTheListedCatalogsAndDownloads) {
    EXPECT_EQ(_remote->starts, 1);
    EXPECT_EQ(Await(AssetStorage::GetSizeAsync(std::vector{_toy, _toy})), 20);
    EXPECT_FALSE(Await(AssetStorage::IsAssetsDownloaded({"books"})));

    At("Updates").Get<CatalogUpdater>().UpdateCatalogs();
    At("Updates").Get<UpdatesDownloader>().Download({"books"}, [this] { ++_completions; });
    _remote->check.SetResult(std::vector<std::string>{"main"});
    // The updater passes the catalogs found by the check on to the update, but nothing counts as
    // complete while the transfer is open.
    RunFrames(2);
    EXPECT_THAT(_remote->updated, ElementsAre("main"));
    EXPECT_EQ(_completions, 0);
    _remote->transfer.SetResult();
    // One from the updater's event and one from the download's callback.
    EXPECT_EQ(_completions, 2);
}

TEST_F(ContentUpdate, AFailedCheckIsLoggedAndFindsNothing) {
    At("Updates").Get<CatalogUpdater>().UpdateCatalogs();
    _remote->check.SetError(std::make_exception_ptr(ContentError("No answer")));
    // A failed check still raises the event, once, so whoever waits for it can go on.
    EXPECT_EQ(_completions, 1);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("No answer")));
}

TEST_F(CustomReference, ASetterDisposesOfTheItemThatItReplaces) {
    struct Item final : IAssetItem<int> {
        void Dispose() override { ++disposals; }
        int disposals = 0;
    };
    struct Frame final : AssetItemSetter<int> {
        // Reads the field that Set has already changed, which is why the second item is the one
        // shown.
        void SetItem() override { shown = _currentItem; }
        std::shared_ptr<IAssetItem<int>> shown;
    };
    const auto first = std::make_shared<Item>();
    const auto second = std::make_shared<Item>();
    auto& frame = SceneObject::Create("Frame").Add<Frame>();
    frame.Set(first);
    frame.Set(second);
    EXPECT_EQ(frame.shown, second);
    // Only the replaced item is disposed of; the current one stays usable.
    EXPECT_EQ(first->disposals, 1);
    EXPECT_EQ(second->disposals, 0);
}

}  // namespace
}  // namespace Morwick
