/*
 * Drives buttons, toggles, sliders, text inputs and scroll views with simulated pointer and key
 * input on a canvas built from JSON. A test loads its widgets, finds them by object name, sends
 * input at screen positions and reads back values, geometry and reported events. The expected
 * numbers follow from the sizes in the JSON, with the canvas centre at (960, 540), so changing a
 * size means working them out again.
 */
#include "runtime/text/label.h"
#include "runtime/ui/canvas.h"
#include "runtime/widgets/button.h"
#include "runtime/widgets/scroll_view.h"
#include "runtime/widgets/slider.h"
#include "runtime/widgets/text_input.h"
#include "runtime/widgets/toggle.h"
#include "support/pointer_test.h"

namespace Morwick {
namespace {

using testing::ElementsAre;
using Key = Platform::InputEvent::KeyCode;

class WidgetTest : public PointerTest {
protected:
    // The children are spliced into the canvas's JSON array, so they must be comma-separated
    // objects without brackets of their own.
    static void LoadWidgets(const std::string& children) {
        LoadObjects(R"([{"name": "Camera", "components": ["Camera"]},
            {"name": "Canvas", "rect": {}, "components": ["Canvas", "CanvasGroup"], "children": [)" +
                    children + "]}]");
    }

    /// A view 400 high on content 1000 high, at its top.
    static ScrollView& LoadList(MovementType type) {
        LoadWidgets(R"({"name": "List", "rect": {"size": 400},
            "components": ["Image", {"ScrollView": {"content": "Content", "horizontal": false}}],
            "children": [{"name": "Content", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [400, 1000]}}]})");
        auto& list = At("List").Get<ScrollView>();
        list.SetMovementType(type);
        return list;
    }

    // With the content hung from its top edge this is 0 at the top and grows to 1000 - 400 = 600
    // at the end.
    static float Scrolled() { return At("Content").GetRect().AnchoredPosition().y; }
};

TEST_F(WidgetTest, AButtonClicksUnlessItOrItsGroupIsLocked) {
    LoadWidgets(R"({"name": "Go", "rect": {}, "components": ["Image", {"Button": {"interactable": false}}]})");
    auto& button = At("Go").Get<Button>();
    int clicks = 0;
    button.OnClick.Add([&] { ++clicks; });

    Tap("Go");
    EXPECT_LT(button.Get<Graphic>().Tint().a, 1);
    button.SetInteractable(true);
    EXPECT_EQ(button.Get<Graphic>().Tint().a, 1);
    Tap("Go");
    At("Canvas").Get<CanvasGroup>().SetInteractable(false);
    Tap("Go");
    // Of the three taps just the middle one counts: the button is locked during the first and its
    // group during the last.
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, APressSquashesOnlyWhatIsDrawn) {
    LoadWidgets(R"({"name": "Go", "scale": 2, "rect": {}, "components": ["Image", "Button"]})");
    // The scale reads as squashed only while a PressSquash lives. It ends with the lambda, so the
    // stored scale is untouched afterwards.
    const auto drawnScale = [] {
        const PressSquash squash;
        return At("Go").LocalScale().x;
    };
    bool clicked = false;
    At("Go").Get<Button>().OnClick.Add([&] { clicked = true; });

    // The pointer stays 98 right of the centre until the release, which must still click although
    // the button is then drawn at 2 * 0.9 = 1.8.
    Press({960 + 98, 540});
    RunFor(1);
    EXPECT_FLOAT_EQ(drawnScale(), 1.8F);
    EXPECT_EQ(At("Go").LocalScale().x, 2);
    Release();
    EXPECT_TRUE(clicked);
    RunFor(0.2F);
    EXPECT_EQ(drawnScale(), 2);
}

TEST_F(WidgetTest, AGroupKeepsExactlyOneToggleOn) {
    LoadWidgets(R"({"name": "Group", "rect": {}, "components": ["ToggleGroup"], "children": [
        {"name": "A", "rect": {}, "components": ["Image", {"Toggle": {"group": "Group", "isOn": true}}]},
        {"name": "B", "rect": {"position": [200, 0]}, "children": [{"name": "Mark"}],
         "components": ["Image", {"Toggle": {"group": "Group", "mark": "Mark"}}]}]})");
    std::vector<std::string> heard;
    for (const char* name : {"A", "B"}) {
        At(name).Get<Toggle>().OnValueChanged.Add(
            [&, name](bool on) { heard.push_back(fmt::format("{} {}", name, on)); });
    }
    EXPECT_FALSE(At("Mark").IsActiveSelf());

    Tap("B");
    // Tapping the toggle that is already on leaves it on and reports true once more.
    Tap("B");
    EXPECT_TRUE(At("Mark").IsActiveSelf());
    // Switching A on also switches B off, yet neither is reported: heard keeps the three entries
    // of the taps.
    At("A").Get<Toggle>().SetOnSilently(true);
    EXPECT_FALSE(At("B").Get<Toggle>().IsOn());
    EXPECT_THAT(heard, ElementsAre("A false", "B true", "B true"));
}

TEST_F(WidgetTest, ASliderFollowsTheFingerWithinItsRange) {
    LoadWidgets(R"({"name": "Track", "rect": {"size": [400, 40]},
        "components": ["Image", {"Slider": {"min": 10, "max": 20, "fill": "Fill", "handle": "Knob"}}],
        "children": [{"name": "Fill", "rect": {"anchor": "stretch"}}, {"name": "Knob", "rect": {}}]})");
    const auto& slider = At("Track").Get<Slider>();

    // The track spans x from 760 to 1160, so 860 is a quarter of the way: 10 + 0.25 * 10 = 12.5,
    // with a fill 100 wide.
    Press({860, 540});
    EXPECT_NEAR(slider.Value(), 12.5, 0.01);
    EXPECT_NEAR(At("Fill").GetRect().Size().x, 100, 0.1);
    // Far beyond the right end and off the track, the held slider still follows but stops at its
    // maximum, with the knob at half the width, 200.
    MoveTo({1900, 100});
    EXPECT_EQ(slider.Value(), 20);
    EXPECT_NEAR(At("Knob").LocalPosition().x, 200, 0.1);
}

TEST_F(WidgetTest, ATextInputEditsByCharacterWhileFocusedAndKeepsTheCaretInView) {
    OpenContent();
    LoadWidgets(R"({"name": "Field", "rect": {"size": [300, 80]},
        "components": ["Image", {"TextInput": {"label": "Text", "placeholder": "Hint", "characterLimit": 30}}],
        "children": [{"name": "Hint"},
                     {"name": "Text", "rect": {"anchor": "stretch"}, "components": [{"Label": {"alignment": "Left"}}]}]})");
    auto& field = At("Field").Get<TextInput>();
    std::string reported;
    field.OnValueChanged.Add([&](const std::string& text) { reported = text; });

    // Nothing has the focus yet, so this text must not reach the field.
    TypeText("unheard");
    Tap("Field");
    EXPECT_TRUE(Input::WantsText());
    // The line break is dropped, leaving "Zoé!". Left and Backspace remove the whole two-byte é,
    // and ë takes its place. At the start Backspace does nothing and Delete takes the Z, which
    // leaves "oë!".
    TypeText("Zoé\n!");
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    TypeText("ë");
    PressKey(Key::Home);
    PressKey(Key::Backspace);
    PressKey(Key::Delete);
    EXPECT_EQ(reported, "oë!");
    EXPECT_FALSE(At("Hint").IsActiveSelf());

    field.SetText("abcdefghijklmnopqrstuvwxyz0123456789");
    // Text set from code is cut to the limit of 30 too, 26 letters and 4 digits, and is reported
    // like typed text.
    EXPECT_EQ(reported, "abcdefghijklmnopqrstuvwxyz0123");
    auto& label = At("Text").Get<Label>();
    // The label shows the end of the text, where the caret is, and stays within the field's 300
    // units, give or take rounding.
    EXPECT_THAT(label.Text(), testing::EndsWith("z0123"));
    EXPECT_LE(label.Bounds().width, 301);

    // A tap outside the field takes the focus away, so the Backspace after it changes nothing.
    Tap({10, 10});
    PressKey(Key::Backspace);
    EXPECT_EQ(field.Text(), "abcdefghijklmnopqrstuvwxyz0123");
}

TEST_F(WidgetTest, AScrollBarShowsAndMovesTheViewAndHidesWhenAllFits) {
    LoadWidgets(R"({"name": "List", "rect": {"size": 400}, "components": [{"ScrollView": {"content": "Content"}}],
        "children": [{"name": "Content", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [400, 1000]}},
            {"name": "Bar", "rect": {}, "components": [{"ScrollBar": {"view": "List", "track": "Track", "thumb": "Thumb"}}],
             "children": [{"name": "Track", "rect": {"size": [40, 500]}, "components": ["Image"],
                           "children": [{"name": "Thumb", "rect": {"anchor": "stretch"}}]}]}]})");
    RunFrames();
    // The view shows 400 of 1000, so the thumb takes 0.4 of the 500 track, 200. At the top its
    // centre lies at 250 - 100 = 150.
    EXPECT_NEAR(At("Thumb").GetRect().Size().y, 200, 0.01);
    EXPECT_NEAR(At("Thumb").LocalPosition().y, 150, 0.01);

    Drag("Thumb", {960, 540});
    // The thumb can travel 500 - 200 = 300 for 600 of content, so moving it by 150 scrolls by 300.
    EXPECT_NEAR(Scrolled(), 300, 0.1);
    EXPECT_NEAR(At("Thumb").LocalPosition().y, 0, 0.1);

    At("Content").GetRect().SetSize({400, 400});
    RunFrames();
    EXPECT_FALSE(At("Track").IsActiveSelf());
}

TEST_F(WidgetTest, AScrollViewCoastsAfterAFlickAndStopsAtItsEnd) {
    auto& list = LoadList(MovementType::Clamped);
    Vec2 reported(-1);
    list.OnValueChanged.Add([&](Vec2 position) { reported = position; });
    EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 1);

    Drag({960, 400}, {1000, 700}, 10);
    // The pointer rises by 300; the bounds leave room for what is lost before the drag takes hold
    // and for the first coasting. Its sideways 40 must not move the content.
    EXPECT_GT(Scrolled(), 269);
    EXPECT_LT(Scrolled(), 310);
    EXPECT_EQ(list.GetContent().AnchoredPosition().x, 0);
    RunFor(2);
    EXPECT_NEAR(Scrolled(), 600, 0.2);
    // The normalized position runs the other way from Scrolled: 1 at the top, 0 at the end.
    EXPECT_NEAR(reported.y, 0, 0.001);

    list.SetVerticalNormalizedPosition(1);
    // Already at the top, so this notch has no effect and is not owed to the next turn; the two
    // notches down then scroll 120 each.
    TurnWheel("List", 1);
    TurnWheel("List", -2);
    EXPECT_NEAR(Scrolled(), 240, 0.2);
}

TEST_F(WidgetTest, PastTheEndAScrollViewStretchesAndSpringsBackUnlessUnrestricted) {
    for (const auto type : {MovementType::Elastic, MovementType::Unrestricted}) {
        auto& list = LoadList(type);
        Press({960, 700});
        // The first 20 are used up in starting the drag; the 300 after them move the content past
        // its top.
        MoveTo({960, 680});
        MoveTo({960, 380});
        // Unrestricted content follows the full 300, while elastic content gives way by just 117
        // or so.
        EXPECT_NEAR(Scrolled(), type == MovementType::Elastic ? -117 : -300, 1);
        Release();
        // Takes away the speed of the flick, so that any return to 0 comes from the spring and not
        // from coasting.
        list.StopMovement();
        RunFor(1);
        EXPECT_NEAR(Scrolled(), type == MovementType::Elastic ? 0 : -300, type == MovementType::Elastic ? 0.01 : 60);
        EXPECT_EQ(list.Velocity(), Vec2(0));
    }
}

}  // namespace
}  // namespace Morwick
