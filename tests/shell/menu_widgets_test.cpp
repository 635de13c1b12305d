/*
 * Tests the swipe lists, snapping carousel, ring entrance, curved text, list layout, button
 * bindings and scenery of the menu in small scenes written as JSON. A test loads its objects,
 * mostly under a camera and a canvas, sends drags, wheel notches, taps or direct calls, lets time
 * run and then reads positions, scales, colours and contents from the named objects. References in
 * the JSON are object names too, with "." for the component's own object, so a renamed object
 * needs its references changed.
 */
#include <map>

#include "runtime/graphics/sprite_renderer.h"
#include "runtime/text/label.h"
#include "runtime/widgets/button.h"
#include "shell/audio/ui_sounds.h"
#include "shell/menu/captions.h"
#include "shell/menu/game_list.h"
#include "shell/menu/menu_effects.h"
#include "shell/menu/snapping_carousel.h"
#include "shell/menu/swipe_list.h"
#include "support/pointer_test.h"

namespace Morwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MenuWidgetsTest : public PointerTest {
protected:
    MenuWidgetsTest() { OpenContent(); }

    // `children` is the inside of a JSON array: several objects may be joined by commas, but
    // without outer brackets.
    static void LoadCanvas(const std::string& children) {
        LoadObjects(R"([{"name": "Camera", "components": ["Camera"]},
                        {"name": "Canvas", "rect": {}, "components": ["Canvas"], "children": [)" +
                    children + "]}]");
    }

    /// `fields` are further fields of the list, each followed by a comma.
    void LoadSwipeList(int boxCount, const std::string& fields = "", const char* box = "HorizontalMenuComponent",
                       const char* contents = "{}") {
        std::string boxes;
        std::string names;
        for (int index = 0; index < boxCount; ++index) {
            const char* comma = index > 0 ? "," : "";
            names += fmt::format(R"({}"Box {}")", comma, index);
            boxes += fmt::format(R"({}{{"name": "Box {}", "rect": {{"size": [400, 400]}},
                                        "components": ["Image", "Button", "{}"]}})",
                                 comma, index, box);
        }
        // Doubled braces come out of fmt as single ones. `fields` lands right before
        // `useAlignMiddle`, which is why it has to end in a comma.
        LoadCanvas(fmt::format(R"({{"name": "List", "rect": {{}}, "children": [{}], "components": [
            "Image", {{"MenuComponentsContainer": {}}},
            {{"HorizontalSwipeSimulation": {{{} "useAlignMiddle": true, "container": ".", "menuComponents": [{}]}}}}]}})",
                               boxes, contents, fields, names));
        RunFor(1);
    }

    /// The contents of the shown boxes, in the order of their positions along an axis.
    static std::vector<int> ShownContents(int axis = 0) {
        // The map sorts the boxes by coordinate, in whatever order they are found. Two boxes at
        // exactly the same coordinate would share an entry and shorten the result.
        std::map<float, int> byPosition;
        for (const auto& box : Scenes::FindAll<BaseMenuComponent>()) {
            byPosition[box->Object().LocalPosition()[axis]] = box->GetCurrentContentID();
        }
        std::vector<int> contents;
        contents.reserve(byPosition.size());
        for (const auto& [position, content] : byPosition) contents.push_back(content);
        return contents;
    }

    // Runs through the middle of the screen: -900 drags from x = 1410 to 510. The second
    // afterwards lets the list come to rest.
    void Swipe(float distance) {
        Drag({960 - distance / 2, 540}, {960 + distance / 2, 540});
        RunFor(1);
    }
};

TEST_F(MenuWidgetsTest, ALoopingSwipeListRenewsItsBoxesAndReportsContents) {
    LoadSwipeList(5);
    // Ten contents, 0 to 9, form the loop. Content 0 starts in the centre, so the boxes on its
    // left wrap round to 8 and 9.
    EXPECT_THAT(ShownContents(), ElementsAre(8, 9, 0, 1, 2));
    EXPECT_NEAR(At("Box 2").LocalScale().x, 1.32, 0.001);

    Swipe(-900);
    EXPECT_THAT(ShownContents(), ElementsAre(9, 0, 1, 2, 3));
    // The swipe left content 1 in the centre. Two notches of -1 go back past 0 to 9, over the seam
    // of the loop.
    for (int notch = 0; notch < 2; ++notch) TurnWheel({960, 540}, -1);
    RunFor(1);
    EXPECT_THAT(ShownContents(), ElementsAre(7, 8, 9, 0, 1));

    std::vector<int> clicks;
    At("List").Get<BaseSwipeSimulation>().onComponentClick.Add([&](int content) { clicks.push_back(content); });
    Tap({960, 560});
    EXPECT_THAT(clicks, ElementsAre(9));
}

TEST_F(MenuWidgetsTest, AFiniteSwipeListStopsAtBothEnds) {
    LoadSwipeList(5, R"("listType": "Finite",)", "HorizontalMenuComponent", R"({"_contents": [1, 2, 3, 4]})");
    Swipe(900);
    EXPECT_THAT(ShownContents(), ElementsAre(0, 1, 2));
    EXPECT_NEAR(At("Box 2").LocalPosition().x, 0, 0.1);

    // Three steps lead from content 0 to content 3, and the other swipes push against the end. The
    // boxes report indices, 0 to 3, not the entries 1 to 4.
    for (int swipe = 0; swipe < 6; ++swipe) Swipe(-900);
    EXPECT_THAT(ShownContents(), ElementsAre(1, 2, 3));
    for (int swipe = 0; swipe < 6; ++swipe) Swipe(900);
    EXPECT_THAT(ShownContents(), ElementsAre(0, 1, 2));
}

TEST_F(MenuWidgetsTest, SwipeListsOfOtherShapesStartInOrder) {
    // With an even count too, the box in the centre shows the centred content.
    LoadSwipeList(4, R"("centeredContentID": 3,)");
    // Of the four boxes two lie left of the centre and one right of it, so content 3 is in Box 2.
    EXPECT_THAT(ShownContents(), ElementsAre(1, 2, 3, 4));
    EXPECT_NEAR(At("Box 2").LocalPosition().x, 0, 0.1);
    EXPECT_NEAR(At("Box 2").LocalScale().x, 1.32, 0.001);
    // Two steps back centre content 1: 4 drops out on the right, 0 comes in on the left, and Box 0
    // reaches the middle.
    for (int notch = 0; notch < 2; ++notch) TurnWheel({960, 540}, -1);
    RunFor(1);
    EXPECT_THAT(ShownContents(), ElementsAre(0, 1, 2, 3));
    EXPECT_NEAR(At("Box 0").LocalPosition().x, 0, 0.1);

    LoadSwipeList(3, "", "VerticalMenuComponent");
    EXPECT_THAT(ShownContents(1), ElementsAre(1, 0, 9));
    EXPECT_EQ(At("Box 1").LocalPosition().y, 0);
    EXPECT_NEAR(At("Box 1").LocalScale().x, 1.32, 0.001);

    LoadSwipeList(3, "", "HorizontalMenuComponent", R"({"_contents": []})");
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("no contents")));
}

TEST_F(MenuWidgetsTest, TheSnappingCarouselStartsOnTheCategoryAndStepsOneItemPerDrag) {
    // Set before the scene loads, because the carousel chooses its first item by the category.
    // Phonics is listed with 2 and then with 1; starting on C, the item at index 2, shows that the
    // first match counts.
    CategoryData::Instance().categoryType = CategoryType::Phonics;
    LoadCanvas(R"({"name": "View", "rect": {"anchor": "stretch"}, "components": ["Image",
        {"HorizontalScrollLerp": {"content": "Items", "movementType": "Unrestricted", "_pointer": ".",
            "_itemIDs": ["A", "B", "C"], "_shouldScale": true,
            "_categoryID": {"type": "CategoryIDContainer",
                            "_data": [{"_type": "Phonics", "_id": 2}, {"_type": "Phonics", "_id": 1}]}}},
        {"ScrollTextFixer": {"_scroll": ".", "_texts": ["A", "B", "C"]}}, {"ScrollLerpSoundPlayer": {"_scroll": "."}}],
        "children": [{"name": "Items", "rect": {}, "children": [
            {"name": "A", "rect": {"position": [0, 0]}, "components": ["Label", "ScrollIDContainer"]},
            {"name": "B", "rect": {"position": [500, 0]}, "components": ["Label", "ScrollIDContainer"]},
            {"name": "C", "rect": {"position": [1000, 0]}, "components": ["Label", "ScrollIDContainer"]}]}]})");
    int sounds = 0;
    SignalOf<UISoundPlaySignal>().Add([&] { ++sounds; });
    const auto expectSelected = [](const std::string& selected) {
        EXPECT_NEAR(At(selected).Position().x, 0, 0.001) << selected;
        for (const std::string item : {"A", "B", "C"}) {
            EXPECT_FLOAT_EQ(At(item).LocalScale().x, item == selected ? 1.2F : 1);
            EXPECT_EQ(At(item).Get<Label>().GetColor().a, item == selected ? 1 : 0);
        }
    };

    RunFor(1);
    expectSelected("C");
    // Each drag moves one item, whatever its length: from C past the end to A, from A to B
    // although 1200 exceeds two gaps of 500, back to A, and past the start to C.
    for (const auto& [distance, selected] : {std::pair{-60.0F, "A"}, {-1200.0F, "B"}, {60.0F, "A"}, {60.0F, "C"}}) {
        Swipe(distance);
        expectSelected(selected);
    }
    // Four drags and the opening move to C, which counts because the handler was added before any
    // time ran.
    EXPECT_EQ(sounds, 5);

    At("View").Get<HorizontalScrollLerp>().LerpByContentID(3);
    RunFor(1);
    expectSelected("C");
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("no item 3")));
}

TEST_F(MenuWidgetsTest, ARingOfTwoStillFinishesItsEntrance) {
    bool entered = false;
    // Added before the scene loads, so that the announcement can't be missed.
    SignalOf<SceneStartEffect::OnStartSceneCompleted>().Add([&] { entered = true; });
    LoadCanvas(R"({"name": "Ring", "rect": {}, "components": [
        {"ScrollArea": {"_canvas": "Canvas", "_componentsList": "."}}, {"ScrollList": {"_components": ["A", "B"]}},
        {"SceneStartEffect": {"_scrollList": ".", "durationTransitionEffect": 0.5}}], "children": [
        {"name": "A", "rect": {}, "components": ["ScrollComponentState", "Label", "TextRotation",
                                                 {"TextOnACircle": {"enabled": false}}]},
        {"name": "B", "rect": {}, "components": ["ScrollComponentState"]}]})");
    RunFor(1);
    EXPECT_TRUE(entered);
    EXPECT_EQ(At("A").Get<Label>().GetColor().a, 0);
    EXPECT_TRUE(At("A").Get<TextOnACircle>().IsEnabled());
}

TEST_F(MenuWidgetsTest, TextFollowsItsCircleAndItsCurve) {
    LoadCanvas(R"({"name": "Arc", "rect": {"size": [900, 100]}, "components": [
                      {"Label": {"text": "HHH"}}, {"TextOnACircle": {"_radius": 300, "_arcDegrees": 270}}]},
                  {"name": "Wave", "rect": {"size": [900, 100]}, "components": ["Label", {"TextWarping":
                      {"_vertexCurve": [[0, 0, 1, 1], [1, 1, 1, 1]], "_curveScale": 6}}]})");
    // The middle of the edge between quad corners 0 and 3, where the glyph stands on its line.
    const auto footOf = [](const char* label, int index) {
        const Glyph& glyph = At(label).Get<Label>().Glyphs().at(index);
        return Vec2(glyph.quad[0] + glyph.quad[3]) / 2.0F;
    };
    RunFrames(3);  // The empty wave must not stall the frame.
    // Three letters share 270 degrees, so neighbours are 90 degrees apart: the first stands at the
    // left of the circle, the second at the top, the third at the right.
    EXPECT_LT(glm::distance(footOf("Arc", 0), Vec2(-300, 0)), 12);
    EXPECT_LT(glm::distance(footOf("Arc", 1), Vec2(0, 300)), 12);

    At("Arc").Get<TextOnACircle>().SetRadius(500);
    At("Wave").Get<Label>().SetText("HHH");
    RunFrames(3);
    EXPECT_LT(glm::distance(footOf("Arc", 2), Vec2(500, 0)), 12);
    // The middles of the first and third of three equal letters lie at 1/6 and 5/6 of the width.
    // On a curve rising evenly they differ by two thirds of the whole rise, and 40 is two thirds
    // of 60.
    EXPECT_NEAR(footOf("Wave", 2).y - footOf("Wave", 0).y, 40, 2);
}

TEST_F(MenuWidgetsTest, AListTakesItsMetersWidthAndTilesFromItsFactory) {
    LoadCanvas(R"({"name": "Meter", "rect": {"anchor": "stretch", "size": [-500, 0]}},
        {"name": "List", "rect": {"size": [100, 700]}, "components": [
            {"ScrollSizeChanger": {"_widthMeter": "Meter", "_scroll": "."}}, {"CategoryContainerType": {"_rect": "."}},
            {"GameComponentFactory": {"_template": "shell/game-tile"}},
            {"GameViewItemFactoryFacade": {"_gameComponentFactory": ".", "_parent": "."}}]})");
    const auto& tile = At("List").Get<GameViewItemFactoryFacade>().Create(nullptr);
    Tap(tile.Object());  // Without a game it starts nothing.
    EXPECT_EQ(tile.Object().Parent(), &At("List"));
    // The stretched meter is 1920 - 500 = 1420 wide. The list takes that width instead of its own
    // 100 and keeps its height.
    EXPECT_EQ(At("List").Get<CategoryContainerType>().Width(), 1420);
    EXPECT_EQ(At("List").GetRect().Size().y, 700);
}

TEST_F(MenuWidgetsTest, AButtonCanBeBoundToASoundAFigureAndAScene) {
    Define("scenes/Other", "scene", R"({"name": "Other", "objects": []})");
    LoadCanvas(R"({"name": "Idle"}, {"name": "Walking", "active": false},
        {"name": "Go", "rect": {}, "components": ["Image", "UISoundEventSender", "OpeningScene",
            {"HeroAnimations": {"_idle": "Idle", "_walking": "Walking"}},
            {"Button": {"OnClick": [{"target": ".", "method": "UISoundEventSender.ScrollingDown"},
                                    {"target": ".", "method": "HeroAnimations.SwitchToIdle", "argument": false},
                                    {"target": ".", "method": "OpeningScene.OpenScene", "argument": "Other"}]}}]})");
    std::vector<SoundType> sounds;
    SignalOf<UISoundPlaySignal>().Add([&sounds](SoundType sound) { sounds.push_back(sound); });
    At("Go").Get<Button>().OnClick.Raise();
    EXPECT_THAT(sounds, ElementsAre(SoundType::ScrollUp));
    // The figures have to be checked before the next frames run, because the scene change removes
    // them.
    EXPECT_FALSE(At("Idle").IsActiveSelf());
    EXPECT_TRUE(At("Walking").IsActiveSelf());
    RunFrames(5);
    EXPECT_EQ(Scenes::ActiveName(), "Other");
}

TEST_F(MenuWidgetsTest, SceneryFollowsItsContentAndRepeats) {
    LoadObjects(R"([{"name": "Content"},
        {"name": "Eye", "position": [0, 2], "components": [{"CameraMover": {"_content": "Content", "_camera": "."}}]},
        {"name": "Layer", "components": [{"SpriteRenderer": {"sprite": "ui/star"}},
                                         {"ParallaxEffector": {"_content": "Content", "_parallaxEffect": 0.5}}]}])");
    RunFrames(2);
    const float width = At("Layer").Get<SpriteRenderer>().Bounds().width;
    // At a factor of 0.5 the layer moves by 0.9, 1.1 and -0.1 widths. Beyond one width it also
    // jumps a whole width ahead, giving 1.1 + 1 = 2.1, and the way back undoes the jump. The steps
    // build on each other, so their order matters.
    for (const auto& [contentWidths, layerWidths] : {std::pair{1.8F, 0.9F}, {2.2F, 2.1F}, {-0.2F, -0.1F}}) {
        At("Content").SetPosition({contentWidths * width, 0, 0});
        RunFrames(3);
        EXPECT_NEAR(At("Layer").Position().x, layerWidths * width, 0.001);
        EXPECT_EQ(At("Eye").Position(), Vec3(-contentWidths * width, 2, 0));
    }
}

}  // namespace
}  // namespace Morwick
