/*
 * Starts the app with part of its content taken away and checks that the rest stays usable. Each
 * test runs once with the rows removed and once with the rows kept but their files absent.
 * StartWithout causes the loss and starts the app; the test then opens what is broken, looks for a
 * logged error that names a lost key, and plays an intact game to its ending.
 */
#include <algorithm>
#include <set>

#include "drive/games.h"
#include "platform/files.h"
#include "runtime/graphics/graphics.h"
#include "runtime/scene/content.h"
#include "support/app_test.h"

namespace Morwick {
namespace {

using Drive::GameEntry;
using Keys = std::set<std::string>;

// Rows makes the lookup of a key find nothing; with Files the lookup succeeds and reading the file
// fails.
enum class Loss { Rows, Files };

// Collects each string that is the key of an entry, at any depth. Only the values of a map are
// searched, not its field names, and the set drops repeats.
void CollectKeys(const Data& data, Keys& keys) {
    if (data.IsString() && Content::FindEntry(data.AsString())) keys.insert(data.AsString());
    if (data.IsList()) {
        for (const Data& item : data.AsList()) CollectKeys(item, keys);
    } else if (data.IsMap()) {
        for (const auto& member : data.AsMap()) CollectKeys(member.second, keys);
    }
}

/// What a game loads when it is opened: the keys in its assets model, or its film.
Keys ContentOf(const GameEntry& game) {
    Keys keys;
    const Data definition = Content::ReadDocument(game.id);
    for (const auto& [name, value] : definition.AsMap()) {
        // Plain strings and lists at the top level are passed over, even if they hold a key.
        if (value.IsMap() || name == "_linkForVideo") CollectKeys(value, keys);
    }
    return keys;
}

class MissingContent : public AppTest, public testing::WithParamInterface<Loss> {
protected:
    MissingContent() { AllowError(""); }

    void StartWithout(const Keys& keys) {
        NewRun();
        Data::Map rows;
        for (const std::string& key : keys) {
            // The details have to be copied before Remove, after which the entry can no longer be
            // found.
            rows.emplace_back(key, Content::FindEntry(key)->details);
            Content::Remove(key);
        }
        if (GetParam() == Loss::Files) {
            // The same rows again, from a folder that has none of their files.
            Platform::WriteFile(Folder() + "/manifest.json", Data(Data::Map{{"assets", rows}}).ToJson());
            Content::Open(Folder());
        }
        // Comes last, so that the app meets the loss from its first load on.
        Start();
    }

    // One named key is enough, since a game may give up at its first failed load. Taking the log
    // also empties it for the checks that follow.
    void ExpectErrorNamingOneOf(const Keys& keys) {
        const std::vector<std::string> errors = TakeLog(Log::Level::Error);
        const auto isNamed = [&](const std::string& key) {
            return testing::Value(errors, testing::Contains(testing::HasSubstr(key)));
        };
        EXPECT_TRUE(std::ranges::any_of(keys, isNamed)) << testing::PrintToString(errors);
    }

    // Demands an empty error log at the end, so callers must take the errors they expect
    // beforehand.
    void ExpectToPlay(const GameEntry& game) {
        Drive::OpenGame(*this, game);
        Drive::PlayOpenGame(*this, game);
        WaitUntil("the ending", Drive::HasGameEnded);
        EXPECT_THAT(TakeLog(Log::Level::Error), testing::IsEmpty());
    }
};

TEST_P(MissingContent, ADefinitionOrAnIconCostsOnlyItsOwnTile) {
    const GameEntry neighbour = Drive::FindGame("phonics-c");
    // The first key is a game's definition, the second another game's icon; the neighbour in the
    // same list loses nothing.
    const Keys lost{"phonics-a", "tiles/phonics-b"};
    StartWithout(lost);
    Drive::OpenCategory(*this, neighbour.category);
    Graphics::ReadScreen();
    EXPECT_THAT(TakeLog(Log::Level::Error),
                testing::IsSupersetOf({testing::HasSubstr("phonics-a"), testing::HasSubstr("tiles/phonics-b")}));
    ExpectToPlay(neighbour);
}

TEST_P(MissingContent, AGameOfEachKindFailsWithALogLineAndLeavesAUsableList) {
    std::map<std::string, GameEntry> kinds;
    // emplace keeps the first game for each pair of scene and definition class, so each kind is
    // tried once.
    for (const GameEntry& game : Drive::ListGames()) kinds.emplace(game.scene + game.definitionClass, game);
    const GameEntry other = Drive::FindGame("phonics-z");

    for (const auto& [kind, game] : kinds) {
        SCOPED_TRACE(game.id);
        // The round before took content away, and ContentOf needs it back to read the definition
        // and look up its keys.
        NewRun();
        Keys lost = ContentOf(game);
        // Only a sound device opens a clip's file, and there is none here.
        const auto isClip = [](const std::string& key) { return Content::FindEntry(key)->kind == "clip"; };
        if (GetParam() == Loss::Files) std::erase_if(lost, isClip);
        if (lost.empty()) continue;
        StartWithout(lost);

        Drive::OpenCategory(*this, game.category);
        // A game that has dropped out of the list has no tile to tap; its error must then come
        // from opening the category.
        if (std::ranges::count(Drive::ListGames(), game.id, &GameEntry::id) > 0) Drive::TapTile(*this, game);
        Wait(3);
        Graphics::ReadScreen();
        // The failure may leave the player in the list or in the game's scene, and only the latter
        // needs the button.
        if (Scenes::ActiveName() != "Submenu") TapWhenReady("Back");
        WaitForScene("Submenu");
        ExpectErrorNamingOneOf(lost);
        Drive::ReturnToMenu(*this);
        ExpectToPlay(other);
    }
}

INSTANTIATE_TEST_SUITE_P(, MissingContent, testing::Values(Loss::Rows, Loss::Files),
                         [](const auto& loss) { return loss.param == Loss::Rows ? "Rows" : "Files"; });

}  // namespace
}  // namespace Morwick
