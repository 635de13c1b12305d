/*
 * Plays matching games in the running app and checks where a dropped item goes, which signals and
 * sounds follow and what a finished round leaves behind. The fixture counts wrong moves and drops
 * from signals, and the tests set those running totals against positions and child counts read
 * after measured waits. Some tests add slots or items of their own to the board from JSON. The
 * last tests use the scene fixture and load small scenes instead.
 */
#include <set>

#include "drive/games.h"
#include "games/framework/signals.h"
#include "games/matching/instantiaters.h"
#include "games/matching/item_behaviours.h"
#include "runtime/audio/audio_source.h"
#include "runtime/scene/content.h"
#include "runtime/text/label.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/image.h"
#include "support/app_test.h"
#include "support/scene_test.h"

namespace Morwick::Matching {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class MatchingTest : public AppTest {
protected:
    // The listeners are added before the start, so signals raised while the game opens count too.
    // A second call in one test would add another pair of listeners to the same counters.
    void Open(const std::string& id) {
        SignalOf<WrongActionSignal>().Add([this] { ++wrongMoves; });
        SignalOf<ItemDropSignal>().Add([this] { ++drops; });
        Start();
        Drive::OpenGame(*this, Drive::FindGame(id));
        Wait(1);
    }

    // Returns the first match in FindAll's order, which matters where several items share an id.
    // When nothing fits it throws, so the failure names the id.
    template <class T>
    static T& WithId(const std::string& id) {
        for (const auto& candidate : Scenes::FindAll<T>()) {
            if (candidate->Id() == id) return *candidate;
        }
        throw Drive::Failure("Nothing has the id " + id);
    }

    /// Adds an object with these components to the board.
    static SceneObject& AddToBoard(std::string_view components) {
        const auto json = fmt::format(R"({{"name": "Extra", "rect": {{"anchor": "left", "position": [100, 0]}},
                                          "components": [{}]}})",
                                      components);
        return Instantiate(Template(Data::FromJson(json)).Root(), At("Board"));
    }

    int wrongMoves = 0;
    int drops = 0;
};

TEST_F(MatchingTest, AWrongItemFliesHomeAndTheRightOneLandsAndClosesItsSlot) {
    Open("match-same-1-10");
    auto& item = WithId<MatchingItem>("3");
    const int restingOrder = item.Get<Canvas>().SortingOrder();

    Drag(item, WithId<ItemSlot>("2"));
    EXPECT_EQ(wrongMoves, 1);
    EXPECT_THAT(TakeClips(), Contains("voice/numbers/" + item.Value()));
    // The two samples lie on either side of the landing: after 0.9 seconds the item is still
    // raised and out of reach, after 0.9 + 0.15 = 1.05 seconds it is home.
    Wait(0.9F);
    EXPECT_FALSE(Drive::IsReachable(item.Object()));
    EXPECT_EQ(item.Get<Canvas>().SortingOrder(), 40);
    Wait(0.15F);
    EXPECT_EQ(&At("Items").Child(0), &item.Object());
    EXPECT_LT(glm::distance(item.Object().Position(), At("First Place").Position()), 0.01F);
    EXPECT_EQ(item.Get<Canvas>().SortingOrder(), restingOrder);

    auto& slot = WithId<ItemSlot>("3");
    Drag(item, slot);
    Wait(0.4F);
    EXPECT_EQ(drops, 0);
    Wait(0.15F);
    EXPECT_EQ(drops, 1);
    EXPECT_LT(glm::distance(item.Object().Position(), slot.Position()), 0.01F);

    // Slot 3 is taken now, so item 0 is turned away without counting as a wrong move, and the
    // total stays 1. Three of four items remain, the landed one having left Items.
    Drag(WithId<MatchingItem>("0"), slot);
    Wait(1.1F);
    EXPECT_EQ(wrongMoves, 1);
    EXPECT_EQ(At("Items").ChildCount(), 3);
}

TEST_F(MatchingTest, EveryKindPlaysAllItsRoundsAndLeavesNothingOverBetweenThem) {
    struct Kind {
        std::string id;
        std::size_t rounds, slots, items;
    };
    const std::vector<Kind> kinds{{"match-capital-x", 3, 1, 4},  {"match-first-u-z", 5, 1, 4},
                                  {"match-basket-a-d", 4, 1, 5}, {"match-last-2", 4, 1, 4},
                                  {"match-same-1-10", 4, 4, 4},  {"match-next-1-10", 4, 3, 4}};
    std::vector<std::pair<std::size_t, std::size_t>> solved;
    // Counts what is alive at the moment a round is completed, so leftovers show as larger
    // numbers. A match-next-1-10 round has 3 slots and 4 items; four items kept from the round
    // before would give (3, 8).
    SignalOf<LevelCompletedSignal>().Add(
        [&] { solved.emplace_back(Scenes::FindAll<ItemSlot>().size(), Scenes::FindAll<MatchingItem>().size()); });

    Start();
    for (const Kind& kind : kinds) {
        solved.clear();
        Drive::OpenGame(*this, Drive::FindGame(kind.id));
        Drive::PlayOpenGame(*this, Drive::FindGame(kind.id));
        // This vector constructor repeats one pair, for match-first-u-z (1, 4) five times, so one
        // comparison covers the number of rounds and the contents of each.
        EXPECT_EQ(solved, std::vector(kind.rounds, std::pair(kind.slots, kind.items))) << kind.id;
        WaitForScene("Submenu");
    }
}

TEST_F(MatchingTest, AnItemInTheHandWhenTheRoundEndsGoesWithIt) {
    Open("match-next-1-10");
    for (const char* id : {"0", "1", "2"}) {
        EXPECT_EQ(std::stoi(WithId<MatchingItem>(id).Value()), std::stoi(WithId<ItemSlot>(id).Value()) + 1);
        Drag(WithId<MatchingItem>(id), WithId<ItemSlot>(id));
    }
    // Only the ids 0 to 2 have a slot, so item 3 is left over. It is kept by handle because the
    // item is destroyed before the end, and the handle then tests false.
    const Handle spare(WithId<MatchingItem>("3"));
    Press(*spare);
    MoveTo({300, 500}, 5);
    Wait(4);
    // The round has ended and the next has come while the item was held. Slot 0 is looked up only
    // now, so the release happens over a new slot and must count for nothing.
    MoveTo(WithId<ItemSlot>("0"), 5);
    Release();
    EXPECT_FALSE(spare);
    EXPECT_EQ(At("Items").ChildCount(), 4);
    EXPECT_EQ(wrongMoves, 0);
}

TEST_F(MatchingTest, ARoundWhoseLastObjectIsGoneAlreadyStillMakesWayForTheNext) {
    Open("match-next-1-10");
    // The spare item is the last of the objects that the round's end lets shrink away.
    WithId<MatchingItem>("3").Object().Destroy();
    // A round that got stuck would still have three slots, so the slot count alone can't tell the
    // rounds apart. This handle can, as it empties when the old slot is destroyed.
    const Handle firstSlot(WithId<ItemSlot>("0"));
    for (const char* id : {"0", "1", "2"}) Drag(WithId<MatchingItem>(id), WithId<ItemSlot>(id));
    Wait(4);
    EXPECT_FALSE(firstSlot);
    EXPECT_EQ(Scenes::FindAll<ItemSlot>().size(), 3U);
    EXPECT_EQ(At("Items").ChildCount(), 4);
}

TEST_F(MatchingTest, ACapitalOffersItsSmallLetterAmongDistinctOthers) {
    Open("match-capital-q");
    EXPECT_EQ(At("Capital").Get<Label>().Text(), "Q");
    const Texts letters = At("Rounds").Get<LowerLetterValueProvider>().GetValue(26);
    EXPECT_EQ(letters.front(), "q");
    EXPECT_EQ(std::set(letters.begin(), letters.end()).size(), 26);
    EXPECT_EQ(WithId<MatchingItem>("0").Object().FindInChildren<Label>()->Text(), "q");
}

TEST_F(MatchingTest, ASlotOfTheSceneTellsCaseApartAndMayTakeSeveralItems) {
    Open("match-basket-a-d");
    const auto slotFor = [](std::string_view id) -> SceneObject& {
        return AddToBoard(fmt::format(
            R"("Image", {{"ItemValueSlot": {{"_id": "{}", "_dropTransform": ".", "_canDropMultiple": true}}}})", id));
    };
    Drag(WithId<MatchingItem>("A"), slotFor("a"));
    EXPECT_EQ(wrongMoves, 1);
    Wait(1.1F);

    SceneObject& slot = slotFor("A");
    for (int taken = 0; taken < 2; ++taken) {
        // Read anew in each pass, since the item taken before has left Items for the slot. Two
        // items with the id A are needed.
        const auto items = At("Items").FindAllInChildren<MatchingItem>();
        Drag(**std::ranges::find(items, "A", [](const auto& item) { return item->Id(); }), slot);
    }
    EXPECT_EQ(slot.ChildCount(), 2);
}

TEST_F(MatchingTest, ADropCanRecolorTheItemAndHideThePlaceholder) {
    Open("match-count");
    // The slot names itself as its placeholder, so hiding the placeholder switches the whole slot
    // object off, which is what the check on IsActiveSelf reads.
    SceneObject& slot = AddToBoard(R"("Image", {"Matching.ColorContainer": {"_color": "#FF0000"}},
                                      {"RemovableSlot": {"_dropTransform": ".", "_placeholder": "."}})");
    SceneObject& item = AddToBoard(R"("Image", "ImageColor", {"DropColorChanger": {"_images": [":ImageColor"]}},
                                      "MatchingItem", "DroppableObject")");
    PointerEvent drop;
    drop.dragged = item;
    slot.Get<ItemSlot>().OnDrop(drop);
    Wait(0.25F);
    EXPECT_EQ(item.Get<Image>().GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(slot.IsActiveSelf());
    EXPECT_TRUE(slot.Get<ItemSlot>().CanDropItem());
}

TEST_F(MatchingTest, ShortOrOddValuesAreShownSafelyOrLogged) {
    Open("match-count");
    const auto shown = [this](std::string_view value, std::string_view setter) {
        SceneObject& object = AddToBoard(
            fmt::format(R"({{"Label": {{"text": "-"}}}}, {{"ItemValueSlot": {{"_value": "{}"}}}}, {})", value, setter));
        RunFrames();
        return object.Get<Label>().Text();
    };
    const auto* sum = R"({"AdditionItemValueSetter": {"_text": ".", "_matchingItem": "."}})";
    EXPECT_THAT(shown("3", sum), testing::AnyOf("0+3", "1+2", "2+1"));
    EXPECT_EQ(shown("0", sum), "0+0");
    // Both entries of _texts are the same label, so the text read is the one written last. A
    // one-letter value must end in an empty text, not in a failure.
    EXPECT_EQ(shown("a", R"({"SlotWordSetter": {"_item": ".", "_texts": [".", "."]}})"), "");
    AllowError("not a whole number");
    EXPECT_EQ(shown("x", sum), "-");
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("\"x\"")));

    SceneObject& maker = AddToBoard(R"({"Matching.ValueProvider": {"_values": ["1"]}}, {"RandomItemsInstantiater": {
        "_matchingAssets": [{"_template": "matching/number-item", "_parent": "."}],
        "_count": 2, "_valueProvider": "."}})");
    // Two items are asked for, but the provider has one value. The refusal must leave no half-made
    // set behind.
    EXPECT_THROW(maker.Get<IMechanicAsset>().Instantiate(), ArgumentError);
    EXPECT_EQ(maker.ChildCount(), 0);
}

using MatchingPartsTest = SceneTest;

TEST_F(MatchingPartsTest, RandomSlotsComeInAFreshOrderOfTheirTemplatesAndAreNumberedAsMade) {
    for (const char* name : {"A", "B", "C"}) {
        Define(fmt::format("slots/{}", name), "template",
               fmt::format(R"({{"name": "{}", "components": [{{"ItemSlot": {{"_dropTransform": "."}}}}]}})", name));
    }
    LoadObjects(R"([{"name": "Slots"}, {"name": "Maker", "components": [{"RandomSlotsInstantiater": {"_count": 2,
        "_slotAssets": [{"_template": "slots/A", "_parent": "Slots"}, {"_template": "slots/B", "_parent": "Slots"},
                        {"_template": "slots/C", "_parent": "Slots"}]}}]}])");
    auto& maker = At("Maker").Get<IMechanicAsset>();
    EXPECT_EQ(At("Maker").Get<ICountProvider>().Count(), 6);
    int built = 0;
    maker.Instantiated.Add([&] { ++built; });

    std::set<std::string> orders;
    for (int round = 1; round <= 20; ++round) {
        maker.Instantiate();
        EXPECT_EQ(built, round);
        std::string order;
        for (const SceneObject* slot : At("Slots").Children()) {
            // Names are one letter long, so the length of the text so far is this slot's index:
            // after "CCA" the next number must be 3.
            const std::string number = std::to_string(order.size());
            EXPECT_EQ(slot->Get<ItemSlot>().Id(), number);
            EXPECT_EQ(slot->Get<ItemSlot>().Value(), number);
            order += slot->Name();
        }
        ASSERT_EQ(order.size(), 6);
        EXPECT_EQ(std::set(order.begin(), order.end()).size(), 3) << order;
        // Slots of one template stay together, as in "BBAACC"; what changes between rounds is the
        // order of the templates.
        for (std::size_t index = 0; index < order.size(); index += 2)
            EXPECT_EQ(order[index], order[index + 1]) << order;
        orders.insert(order);
        maker.DestroyObjects();
        RunFrames();
        EXPECT_EQ(At("Slots").ChildCount(), 0);
    }
    // Three templates have 3! = 6 orders. If these are equally likely, twenty rounds show three or
    // fewer of them at most about twice in 100,000 runs.
    EXPECT_GT(orders.size(), 3);
}

TEST_F(MatchingPartsTest, AnItemSaysItsValueAsItLandsOnceItsClipHasCome) {
    OpenContent();
    std::vector<std::string> said;
    SignalOf<ClipStartedSignal>().Add(
        [&](const AudioClip& clip, const AudioSource& /*source*/) { said.push_back(clip.Name()); });
    struct Case {
        std::string value;
        int framesBeforeDrop;
        std::vector<std::string> said;
    };
    // The letter b is said with the clip of its capital, and a word such as "seven" has no clip.
    // The last case drops after 0 frames, before the clip has come, and must stay silent.
    const std::vector<Case> cases{
        {"b", 10, {"voice/letters/B"}}, {"7", 10, {"voice/numbers/7"}}, {"seven", 10, {}}, {"7", 0, {}}};
    for (const Case& one : cases) {
        LoadObjects(fmt::format(R"([{{"name": "Voice", "components": [{{"GameSoundPlayerPooling":
            {{"_gameSoundPlayerItem": "games/sound-player"}}}}]}}, {{"name": "Item", "components": [
            {{"ItemValueSlot": {{"_value": "{}"}}}}, {{"ItemDropSoundPlayer": {{"_item": "."}}}}]}}])",
                                one.value));
        RunFrames(one.framesBeforeDrop);
        auto& player = At("Item").Get<ItemDropSoundPlayer>();
        // Picking up and cancelling must say nothing, as the expected lists hold no more than the
        // drop's one clip.
        player.Pickup();
        player.CancelDrop();
        player.Drop(At("Item").Get<ItemValueSlot>());
        RunFrames(2);
        EXPECT_EQ(said, one.said) << one.value << " after " << one.framesBeforeDrop << " frames";
        said.clear();
    }
}

}  // namespace
}  // namespace Morwick::Matching
