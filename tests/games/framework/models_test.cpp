/*
 * Checks how game definitions turn into loaded models, and when the assets behind those models are
 * released. The fixture writes definitions as JSON, asks them for their models and runs frames
 * until the returned task ends. Most tests load one game and then another, because asking for a
 * game with assets is what releases the previous one. Sounds found in the cache, or pictures gone
 * from an old model, show whether that happened. The later tests cover the accessors that start
 * from the game kept in SharedData, which has to be set before they are called.
 */
#include "games/framework/coloring_models.h"
#include "games/framework/container_models.h"
#include "games/framework/game_loader.h"
#include "games/framework/game_scenes.h"
#include "games/framework/model_loader.h"
#include "games/framework/puzzle_models.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModelsTest : public SceneTest {
protected:
    // Provides the pieces and games that the tests share. The piece named torn refers to a picture
    // that does not exist, which makes a load fail halfway; Box has an assets model, while Video
    // has none.
    ModelsTest() {
        OpenContent();
        Define("Draggable Objects", "asset",
               R"({"type": "DraggableObjectCollectionInitialization", "_draggableObjects": [
            {"_draggableObjectId": "cat", "_picture": "words/cat", "_sound": "voice/words/cat"},
            {"_draggableObjectId": "torn", "_picture": "words/missing", "_sound": "voice/words/cat"}]})");
        Define("Board", "template", R"({"name": "Board", "components": ["GameAssetContainer"]})");
        DefineGame("Box", "PopAndPeekGameData", R"("_gameModelAsset": {"_assetContainer": "Board"})");
        DefineGame("Video", "VideoGameData", R"("_linkForVideo": "film.mp4")");
    }

    // The fields are pasted unescaped after the type, so they must be valid JSON members without
    // outer braces. The name doubles as the key under which Named finds the definition.
    static Asset<BaseGameData> DefineGame(const std::string& name, std::string_view type, std::string_view fields) {
        Define(name, "asset", fmt::format(R"({{"type": "{}", {}}})", type, fields));
        return Named(name);
    }

    // Returns bare JSON members, for the caller to wrap in braces. For the text "A" and the pieces
    // cat and torn it gives "_gameTextId": "A" and an array of two objects; the comma is written
    // only once items has content.
    static std::string PuzzleFields(std::string_view textId, const std::vector<std::string>& pieces) {
        std::string items;
        for (const auto& id : pieces)
            items += fmt::format(R"({}{{"_draggableObjectsId": "{}"}})", items.empty() ? "" : ",", id);
        return fmt::format(R"("_gameTextId": "{}", "_draggablePuzzleItems": [{}])", textId, items);
    }

    static Asset<BaseGameData> DefinePuzzle(const std::string& name, std::string_view textId,
                                            const std::vector<std::string>& pieces = {"cat"}) {
        return DefineGame(name, "ShapesPuzzleGameData",
                          R"("_puzzleGameAssetsModel": {)" + PuzzleFields(textId, pieces) + "}");
    }

    // Takes the members as raw JSON, quotes and commas included, so that a test can name several
    // games in one string.
    static Asset<BaseGameData> DefineList(std::string_view members) {
        return DefineGame("List", "GameListData",
                          fmt::format(R"("_gameAssetsModelList": {{"_games": [{}]}})", members));
    }

    static Asset<BaseGameData> Named(const std::string& name) { return Content::Load<BaseGameData>(name); }

    // Runs at most 600 frames, so that a stuck load cannot hang the tests. Result hands over the
    // value or throws the task's error, which the tests of failing loads rely on.
    template <class T>
    T Await(const Task<T>& task) {
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) RunFrames();
        return task.Result();
    }

    // A model of another class comes back as null instead of throwing, just like a game that has
    // no model.
    template <class Model = BaseGameLoadedModel>
    std::shared_ptr<Model> Load(const Asset<BaseGameData>& game) {
        return std::dynamic_pointer_cast<Model>(Await(game->GetGameLoadedModelAssets()));
    }

    /// Asking loads the clip, so ask once.
    static bool IsSoundCached(const std::string& key) {
        // No frame runs between the request and the check, so only a sound that is already in the
        // cache can answer with a completed task.
        return SoundDescriptionCollection::GetSoundByDescriptionAsync(key).IsCompleted();
    }
};

TEST_F(ModelsTest, OneGameStaysCachedUntilAnotherWithAssetsIsAskedFor) {
    const auto first = DefinePuzzle("First", "no such sound", {"cat", "no such piece", "cat"});
    // Left running on purpose: the next request comes while this one is under way, and both must
    // end with the same model.
    const auto overlapping = first->GetGameLoadedModelAssets();
    const auto model = Load<PuzzleGameLoadedModel>(first);
    EXPECT_EQ(overlapping.Result(), model);
    // An unknown text identifier leaves the sound empty and does not fail the load.
    EXPECT_FALSE(model->GameTextSound());
    const auto cat = model->DraggablePuzzleItems().at(0);
    EXPECT_TRUE(cat->Picture());

    // Video has no assets, so its task is complete at once with null. It must not push out the
    // cached game, which the next line still gets without running a frame.
    EXPECT_FALSE(Named("Video")->GetGameLoadedModelAssets().Result());
    EXPECT_EQ(first->GetGameLoadedModelAssets().Result(), model);

    const auto second = Named("Box")->GetGameLoadedModelAssets();
    // The old picture is gone as soon as the other game is asked for, before its load has
    // finished.
    EXPECT_FALSE(cat->Picture());
    Await(second);
    // The old model is still held here, so its address cannot be reused and a different pointer
    // proves a fresh load.
    EXPECT_NE(Load(first), model);
}

TEST_F(ModelsTest, GamesWhoseLoadsOverlappedAreAllReleasedByTheNext) {
    // Not awaited, so that the second load starts while this one is in progress. The load of Box
    // must then release both, not just the latest.
    DefinePuzzle("First", "A")->GetGameLoadedModelAssets();
    Load(DefinePuzzle("Second", "B"));
    Load(Named("Box"));
    EXPECT_FALSE(IsSoundCached("A"));
    EXPECT_FALSE(IsSoundCached("B"));
}

TEST_F(ModelsTest, AFailedLoadGivesBackItsPartsAndEarlierMembersAndIsTriedAgain) {
    DefinePuzzle("Good", "A");
    // Good loads before Bad fails on its missing picture. The sounds of both must be given back: A
    // from the finished member, B from the broken one.
    DefinePuzzle("Bad", "B", {"torn"});
    const auto list = DefineList(R"("Good", "Bad")");
    EXPECT_THROW(Load(list), ContentError);
    EXPECT_FALSE(IsSoundCached("A"));
    EXPECT_FALSE(IsSoundCached("B"));

    // Supplies the missing picture. The same list must now load, which shows that the failed task
    // was not kept as the answer.
    Content::Define("words/missing", Content::LoadResource("words/dog"));
    EXPECT_TRUE(Load(list));
}

TEST_F(ModelsTest, BadAssetsModelsFailTheTask) {
    const auto number = [](std::string_view textId, std::string_view description) {
        return fmt::format(R"("_numberPuzzleGameAssetsModel": {{"_numberAndObjectDescription": "{}", {}}})",
                           description, PuzzleFields(textId, {"cat"}));
    };
    const std::vector<std::pair<std::string, std::string>> games{
        {"ShapesPuzzleGameData", R"("_puzzleGameAssetsModel": {})"},
        {"AbcPuzzleGameData", R"("_puzzleGameAssetsModel": {})"},
        {"NumberPuzzleGameData", number("3", "cats")},
        {"NumberPuzzleGameData", number("0", "no cats")},
        {"MathPuzzleGameData", R"("_mathPuzzleGameAssetsModel": {"_mathExpression": "2+3", "_gameTextId": "A"})"},
        {"GameListData", R"("_gameAssetsModelList": {"_games": [null]})"},
    };
    for (const auto& [type, fields] : games) {
        // The request stands outside the expectation, so it has to return a task even for bad
        // data; the error may surface only when that is awaited. The fields serve as the asset's
        // name, which keeps the definitions apart.
        const auto load = DefineGame(fields, type, fields)->GetGameLoadedModelAssets();
        EXPECT_THROW(Await(load), ArgumentError) << type << fields;
    }

    // The base class has no loader of its own. No frame runs before the error is read, so the task
    // must come back already failed.
    const auto unknown = GamesModelsCollection::GetGameLoadedModelAsync(std::make_shared<BaseGameAssetsModel>());
    EXPECT_EQ(MessageOf(unknown.Error()), "Game Assets model is invalid for Morwick.BaseGameAssetsModel!");
}

TEST_F(ModelsTest, TheLetterPuzzleKeepsItsLetterWhenReleased) {
    const auto model = Load<AbcPuzzleGameLoadedModel>(DefineGame(
        "Letter", "AbcPuzzleGameData",
        R"("_puzzleGameAssetsModel": {"_descriptionIsFoSoundAssetId": "D", )" + PuzzleFields("CAT", {"cat"}) + "}"));
    // The letter is the first character of the text CAT, while the other clip follows its own
    // field, here D.
    EXPECT_EQ(model->Letter().Letter(), "C");
    EXPECT_EQ(model->IsforSound()->Name(), "voice/letters/D");

    Load(Named("Box"));
    EXPECT_FALSE(model->IsforSound());
    // The letter's sound survives the release that takes the other clip away.
    EXPECT_TRUE(model->Letter().LetterSound());
}

TEST_F(ModelsTest, NumbersAndSumsGetTheirCountingClips) {
    const auto number = Load<NumberPuzzleGameLoadedModel>(
        DefineGame("Three", "NumberPuzzleGameData",
                   R"("_numberPuzzleGameAssetsModel": {"_numberAndObjectDescription": "three cats",
           "_numberAndObjectDescriptionSoundAsset": "voice/words/cat", )" +
                       PuzzleFields("3", {"cat"}) + "}"));
    const auto& three = number->ObjectAndDigitsSoundsModel();
    // The number word is split off, leaving cats as the object's name. The text 3 gives the clips
    // for 1, 2 and 3, so the list has three entries and the highest is the clip for 3.
    EXPECT_EQ(three[DraggableObjectType::ObjectName], "cats");
    EXPECT_EQ(three.DigitSounds().size(), 3);
    EXPECT_EQ(three.DigitSounds().front()->Name(), "voice/numbers/1");
    EXPECT_EQ(three.MaxDigitSound()->Name(), "voice/numbers/3");

    // Letters stand in for the signs.
    const auto sum =
        Load<MathPuzzleGameLoadedModel>(DefineGame("Sum", "MathPuzzleGameData",
                                                   R"("_mathPuzzleGameAssetsModel": {"_mathExpression": "2P3E5",
           "_secondExpressionSoundAssetElement": "voice/words/dog", )" +
                                                       PuzzleFields("A", {"cat"}) + "}"));
    // Collects the numbers before the signs, so 2P3E5 is expected as 2, 3, 5, P, E and not in
    // reading order.
    std::vector<std::string> names;
    for (const auto& element : sum->ObjectAndDigitsSounds()) names.push_back(element.MaxDigitSound()->Name());
    for (const auto& sign : sum->SignSounds()) names.push_back(sign->Name());
    EXPECT_THAT(names, ElementsAre("voice/numbers/2", "voice/numbers/3", "voice/numbers/5", "voice/letters/P",
                                   "voice/letters/E"));
    // Index 1 is the second number of the sum, the 3, to which the extra clip belongs.
    EXPECT_EQ(sum->ObjectAndDigitsSounds()[1].NumberAndObjectDescriptionSound()->Name(), "voice/words/dog");

    Load(Named("Box"));
    EXPECT_FALSE(IsSoundCached("1"));
}

TEST_F(ModelsTest, APageNeedsNoContainerAndALetterToTraceNeverLoadsOne) {
    // The empty model passed in serves to choose the type; its fields are then filled from the
    // JSON.
    const auto load = [this]<class Assets>(Assets assets, std::string_view json) {
        ReadValue(Data::FromJson(json), assets);
        return Await(GamesModelsCollection::GetGameLoadedModelAsync(std::make_shared<Assets>(assets)));
    };
    const auto page = std::dynamic_pointer_cast<ColoringLoadedModel>(
        load(ColoringAssetsModel(), R"({"_outline": "words/cat", "_region": "words/dog"})"));
    EXPECT_TRUE(page->Outline() && page->Region() && page->Outline() != page->Region());
    EXPECT_FALSE(page->Container());

    const auto letter = std::dynamic_pointer_cast<TraceLoadedModel>(load(
        TraceAssetsModel(), R"({"_assetContainer": "Board", "_traceTemplateAsset": "Board", "_gameTextId": "A"})"));
    // Loading the letter has released the page.
    EXPECT_FALSE(page->Outline());
    EXPECT_TRUE(letter->LoadedTemplate() && letter->GameTextSound());
    // The container is named in the JSON but stays unloaded; the template, which names the same
    // asset, is loaded.
    EXPECT_FALSE(letter->Container());
}

TEST_F(ModelsTest, TheAccessorsLookInsideAListAndPairMembersWithTheirOwnModels) {
    const auto puzzle = DefinePuzzle("Puzzle", "A");
    // The assignment stores the list as the current game and yields it for the local copy. Loading
    // it next lets the accessors below answer without running frames.
    const auto list = SharedData<BaseGameData>::Data() = DefineList(R"("Video", "Box", "Puzzle")");
    Load(list);

    EXPECT_EQ(GameLoader::GetLastSavedGame<ShapesPuzzleGameData>(), puzzle);
    EXPECT_FALSE(GameLoader::GetLastSavedGame<AbcPuzzleGameData>());
    const auto box = GameLoader::GetLastSavedGameLoadedModel<PopAndPeekGameData, GameLoadedModel>().Result();
    EXPECT_EQ(box->GetLoadedAssetsObject()->Object().Name(), "Board");
    // Here the model's class, not the definition's, picks the member of the list.
    const auto pieces = GameLoader::GetLastSavedGameLoadedModel<PuzzleGameLoadedModel>(list).Result();

    const auto pairs = GameLoader::GetLastSavedLoadedGames<BaseGameLoadedModel, BaseGameData>().Result();
    // Video has no model and is left out, so pairing by position in the list would give Box the
    // wrong definition.
    EXPECT_THAT(pairs, ElementsAre(testing::Pair(box, Named("Box")), testing::Pair(pieces, puzzle)));
}

TEST_F(ModelsTest, TheAccessorsReportAMissingGameAndAWrongModelThroughTheTask) {
    const auto puzzleModel = [] {
        return GameLoader::GetLastSavedGameLoadedModel<BaseGameData, PuzzleGameLoadedModel>();
    };
    // Nothing has been stored as the current game yet, so both requests fail. Box then has a model
    // of the wrong class, which is a cast error, and Video has no model at all, which is a plain
    // null.
    EXPECT_THROW(Await(GameLoader::GetLastSavedLoadedGames<GameLoadedModel, BaseGameData>()), MissingObjectError);
    EXPECT_THROW(Await(puzzleModel()), MissingObjectError);
    SharedData<BaseGameData>::Data() = Named("Box");
    EXPECT_THROW(Await(puzzleModel()), CastError);
    SharedData<BaseGameData>::Data() = Named("Video");
    EXPECT_FALSE(Await(puzzleModel()));
}

TEST_F(ModelsTest, DefinitionsAreEqualByIdentifierWhateverItsCase) {
    // Two different classes with identifiers that differ only in case still count as equal.
    EXPECT_TRUE(*DefineGame("One", "VideoGameData", R"("_id": "abc")") ==
                *DefineGame("Two", "GameListData", R"("_id": "ABC")"));
    EXPECT_FALSE(*Named("Box") == *Named("Video"));
    // A definition without an identifier gets one of 36 characters, the length of a hyphenated
    // GUID: 32 digits and 4 hyphens.
    EXPECT_EQ(Named("Box")->Id().size(), 36);
}

TEST_F(ModelsTest, OnlyTheRootOfTheLaunchedClassIsSwitchedOn) {
    const auto loadWith = [](const std::string& game) {
        // Stored before the objects are loaded, because the roots are checked directly after the
        // load.
        SharedData<BaseGameData>::Data() = Named(game);
        LoadObjects(R"([
            {"name": "Selector", "components": [
                {"GameRootSelector": {"_roots": {"ShapesPuzzleGameData": "Shapes", "PopAndPeekGameData": "Bubbles"}}}]},
            {"name": "Shapes", "active": false}, {"name": "Bubbles", "active": false}])");
    };
    loadWith("Box");
    EXPECT_TRUE(At("Bubbles").IsActiveSelf());
    EXPECT_FALSE(At("Shapes").IsActiveSelf());

    loadWith("Video");
    // No root is listed for this class, and the one error must name the game.
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("\"Video\"")));
}

}  // namespace
}  // namespace Morwick
