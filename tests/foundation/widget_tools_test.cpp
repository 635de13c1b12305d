/*
 * Puts widgets on a canvas from JSON and drives them through adapter interfaces, taps and notifier
 * signals, then reads the result from the widgets themselves. Abstract and template classes get
 * small concrete ones here, which the fixture registers so that a scene can name them. Every test
 * starts with LoadCanvas, which replaces the scene before it. Reports that come between the calls
 * are collected by listeners in local variables.
 */
#include "foundation/near.h"
#include "foundation/ui/adapters.h"
#include "foundation/ui/item_factories.h"
#include "foundation/ui/percent_renderers.h"
#include "foundation/ui/switchers.h"
#include "foundation/ui/touch.h"
#include "runtime/graphics/material.h"
#include "runtime/graphics/sprite.h"
#include "runtime/services/localization.h"
#include "runtime/widgets/button.h"
#include "support/pointer_test.h"

namespace Morwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Blocker final : ImageTouchSwitcher {
    void AddListener() override {}
};

struct Download final : Component, IPercentNotifier {};

// Takes its number as its name, which is how a test finds a card by path, as in "Cards/2".
struct Card final : Component, IConstructor<int> {
    void Init(const int& number) override { Object().SetName(std::to_string(number)); }
};
struct CardFactory final : ItemFactory<Card> {};
struct CardSetter final : GenericBaseItemsSetter<Card, int> {};

// Makes four children of its own object, each with a rectangle for the layout to place. Each call
// makes four more, so an unwanted second fill would show in the height.
struct FourRows final : BaseItemsSetter {
    std::vector<Handle<SceneObject>> SetItems() override {
        std::vector<Handle<SceneObject>> rows;
        while (rows.size() < 4) rows.emplace_back(SceneObject::Create("Row", &Object()))->Add<RectTransform>();
        return rows;
    }
};

struct NumberToggle final : ItemToggle<int> {};
struct NumberToggles final : ItemToggleGroup<int> {};

// Is switcher and renderer in one: the scene gives it itself as _itemRenderer, and each value
// drawn is added to rendered.
struct Dial final : ItemSwitcherComponent<char>, IItemRenderer<char> {
    std::unique_ptr<IItemSwitcher<char>> Create(const char& start, Handle<IItemRenderer<char>> renderer) override {
        // Reads cyclic at this moment, so a change to it needs a new Init.
        return std::make_unique<ItemSwitcher<char>>(renderer, std::vector{'a', 'b', 'c'}, start, cyclic);
    }
    void Render(const char& value) override { rendered += value; }

    bool cyclic = false;
    std::string rendered;
};

class WidgetToolsTest : public PointerTest {
protected:
    WidgetToolsTest() {
        TypeRegistry::Instance()
            .Add<Blocker, Download, Card, CardFactory, CardSetter, FourRows, NumberToggle, NumberToggles, Dial>();
        OpenContent();
        // The position of 7, 7 lets a test tell whether a copy was put back to 0.
        Define("card", "template", R"({"name": "Card", "rect": {"position": [7, 7]}, "components": ["Card"]})");
    }

    static void LoadCanvas(const std::string& children) {
        LoadObjects(R"([{"name": "Camera", "components": ["Camera", "CameraBackgroundColor"]},
            {"name": "Canvas", "rect": {}, "components": ["Canvas"], "children": [)" +
                    children + "]}]");
    }
};

TEST_F(WidgetToolsTest, BlockersAndActivatorsKeepTapsFromAButton) {
    LoadCanvas(R"({"name": "Button", "rect": {}, "components": ["Image", "Button", "SceneObjectActivator",
                    {"SelectableActivator": {"_selectableComponent": "."}},
                    {"BehaviourActivator": {"_behaviour": ":Button"}}]},
                  {"name": "Blocker", "rect": {}, "components": ["Image", "Blocker"]},
                  {"name": "Obstacle", "rect": {}, "components": ["Image", {"RaycastObstacle": {"_image": "."}}]})");
    int clicks = 0;
    At("Button").Get<Button>().OnClick.Add([&] { ++clicks; });
    const auto isReached = [&] {
        Tap({960, 540});
        return std::exchange(clicks, 0) > 0;
    };
    // Enabling touch lets taps through the blocker, but the obstacle still takes them until it is
    // deactivated.
    At("Blocker").Get<Blocker>().EnableTouch();
    EXPECT_FALSE(isReached());
    At("Obstacle").Get<BaseObstacle>().Deactivate();
    // Each activator alone must be able to shut the button off and open it again. The list is
    // fetched once, before the first of them switches anything off.
    for (const auto& activator : At("Button").FindAll<IObjectActivator>()) {
        activator->Deactivate();
        EXPECT_FALSE(isReached());
        activator->Activate();
        EXPECT_TRUE(isReached());
    }
    At("Blocker").Get<Blocker>().DisableTouch();
    EXPECT_FALSE(isReached());
}

TEST_F(WidgetToolsTest, ColourAdaptersReachTheirWidgetsAndFindAReplacedOne) {
    LoadCanvas(R"({"name": "Picture", "components": ["Image", "ImageColor", "SpriteRenderer", "SpriteRendererColor"]},
                  {"name": "Text", "components": ["Label"]},
                  {"name": "Elsewhere", "components": [{"TextColor": {"_text": "Text"}}]})");
    // Lets the adapter find the first Image, which is then destroyed; the later calls must reach
    // the new one and not the old.
    At("Picture").Get<ImageColor>().GetColor();
    At("Picture").Get<Image>().Destroy();
    const auto& image = At("Picture").Add<Image>();

    const Color red{1, 0, 0, 1};
    for (const auto& adapter : Scenes::FindAll<IColor>()) ColorExtension::DOColor(*adapter, red, 0.1F);
    RunFor(0.2F);
    // ImageColor is the first IColor on the object, so the sprite beside it stays opaque.
    ColorExtension::SetColorAlpha(At("Picture").Get<IColor>(), 0.5F);
    EXPECT_EQ(image.GetColor(), red.WithAlpha(0.5F));
    EXPECT_EQ(image.Get<SpriteRenderer>().GetColor(), red);
    EXPECT_EQ(At("Text").Get<Label>().GetColor(), red);
    EXPECT_EQ(Camera::Main()->Background(), red);
}

TEST_F(WidgetToolsTest, PicturesMaterialsTexturesAndTypedTextsReachTheirWidgets) {
    LoadCanvas(R"({"name": "Flat", "components": ["Image", "SVGImagePicture", "ImageMaterial",
                    {"PicturePresenter": {"_picture": "."}}]},
                  {"name": "World", "components": ["SpriteRenderer", "SpriteRendererPicture", "SpriteRendererMaterial",
                    {"PicturePresenter": {"_picture": "."}}]},
                  {"name": "Raw", "components": ["Image", "RawImageTexture"]},
                  {"name": "Field", "components": ["Label", {"TextInput": {"label": "."}}, "InputFieldText",
                    {"ReadOnlyValueText": {"_text": "."}}]})");
    const auto texture = std::make_shared<Texture>(Pixels({2, 2}, Color32()));
    const auto sprite = std::make_shared<Sprite>(texture);
    const auto material = std::make_shared<Material>();
    // The same calls serve a canvas image and a sprite in the world. The checks compare pointers,
    // so the very objects passed in must arrive.
    for (const char* name : {"Flat", "World"}) {
        At(name).Get<PicturePresenter>().Init(sprite);
        At(name).Get<IMaterial>().SetMaterial(material);
    }
    At("Raw").Get<ITexture>().SetTexture(texture);
    At("Field").Get<IText>().SetText("Mia");

    EXPECT_EQ(At("Flat").Get<Image>().GetSprite(), sprite);
    EXPECT_EQ(At("Flat").Get<Image>().GetMaterial(), material);
    EXPECT_EQ(At("World").Get<SpriteRenderer>().GetSprite(), sprite);
    EXPECT_EQ(At("World").Get<SpriteRenderer>().GetMaterial(), material);
    EXPECT_EQ(At("Raw").Get<Image>().GetTexture(), texture);
    EXPECT_EQ(At("Field").Get<TextInput>().Text(), "Mia");
    EXPECT_EQ(At("Field").Get<ReadOnlyValueText>().Value(), "Mia");
}

TEST_F(WidgetToolsTest, TextsShowTranslationsAndProgress) {
    LoadCanvas(R"({"name": "Bar", "rect": {}, "components": ["Image", "Download",
                    {"PercentImageRenderer": {"_percentNotifier": ".", "_percentageImage": "."}}]},
                  {"name": "Text", "rect": {}, "components": ["Label", "NormalText", {"LocalizationText": {"_text": "."}},
                    {"PercentTextRenderer": {"_percentNotifier": "Bar", "_percentageText": "."}}]})");
    auto& text = At("Text").Get<LocalizationText>();
    text.SetText("Numbers/3");
    EXPECT_EQ(text.Text(), "three");
    // No translation has this key, so the key itself is shown and a warning logged. Its letters
    // are turned round for right-to-left reading, while 12 keeps its digits in order and moves to
    // the front.
    text.SetText("שלום 12");
    EXPECT_EQ(text.Text(), "12 םולש");
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("שלום 12")));

    auto& download = At("Bar").Get<Download>();
    // Percentages are rounded down, so 0.999 gives 99% and 100% needs the full 1; NaN shows as 0%.
    // The fill keeps the exact value, checked after the loop with the last one, 0.999.
    for (const auto& [value, shown] : {std::pair{NAN, "0%"}, {1.0F, "100%"}, {0.999F, "99%"}}) {
        download.OnRemainingPercentageChanged.Raise(value);
        EXPECT_EQ(text.Text(), shown);
    }
    EXPECT_EQ(download.Get<Image>().FillAmount(), 0.999F);
    download.OnCompleted.Raise();
    EXPECT_EQ(text.Text(), "");
    EXPECT_EQ(download.Get<Image>().FillAmount(), 0);
}

TEST_F(WidgetToolsTest, AFactorysCopiesGoWithItsLifetimeWhichMayOutliveIt) {
    LoadCanvas(R"({"name": "List", "components": [{"CardFactory": {"_template": "card"}}]})");
    auto& factory = At("List").Get<CardFactory>();
    const auto screen = LifetimeDefinition::FromEternal();
    const auto app = LifetimeDefinition::FromEternal();
    factory.SetLifetime(screen);
    factory.SetLifetime(app);
    // Destroyed by hand, so ending the lifetime later meets a copy that is already gone.
    factory.Create(At("List")).Object().Destroy();
    EXPECT_EQ(factory.Create(At("List")).Object().LocalPosition(), Vec3(0));
    RunFrames();
    // Ends the first lifetime given, which still takes the copies with it although app was set
    // after it.
    screen->Terminate();
    EXPECT_EQ(At("List").ChildCount(), 0);

    LoadCanvas("");
    RunFrames();
    // The factory went with its scene, and ending app must cope with that. There is nothing to
    // compare: the test passes if this returns.
    app->Terminate();
}

TEST_F(WidgetToolsTest, AnInstanceCreatorKeepsTheLatestCopyOrAll) {
    LoadCanvas(R"({"name": "Item"}, {"name": "One", "components": ["ItemInstanceCreator"]},
                  {"name": "All", "components": [{"ItemInstanceCreator": {"_accumulateItems": true}}]})");
    for (const char* name : {"One", "One", "All", "All", "All"}) {
        At(name).Get<ItemInstanceCreator>().Create(At("Canvas/Item"), At(name));
    }
    At("All").Get<ItemInstanceCreator>().DestroyLast();
    // Destroys nothing more, since the last copy is forgotten once it is gone: 3 - 1 = 2 remain.
    At("All").Get<ItemInstanceCreator>().DestroyLast();
    EXPECT_EQ(At("One").ChildCount(), 1);
    EXPECT_EQ(At("All").ChildCount(), 2);
}

TEST_F(WidgetToolsTest, SettersFillOnceAndFreezeTheLayoutWhenItHasSettled) {
    LoadCanvas(R"({"name": "Rows", "rect": {}, "components": [{"VerticalLayoutGroup": {"spacing": 10}},
                    {"FourRows": {"_setOnAwake": true, "_shouldChangeLayoutSize": true}}]},
                  {"name": "Cards", "rect": {}, "components": ["HorizontalLayoutGroup",
                    {"CardSetter": {"_layoutGroup": ".", "_template": "card"}}]})");
    std::vector<std::size_t> reported;
    auto& cards = At("Cards").Get<CardSetter>();
    cards.OnInitItemsCompleted.Add([&](const CardSetter::Items& items) { reported.push_back(items.size()); });
    EXPECT_TRUE(cards.Set(9, 3));
    EXPECT_FALSE(cards.Set({1, 2}));
    // The first fill is taken back before a frame runs, so its completion isn't reported and the
    // list holds just the 2 of the second.
    cards.Reset();
    EXPECT_TRUE(cards.Set({1, 2}));
    At("Rows").Get<FourRows>().TrySetItems();
    RunFrames(2);

    EXPECT_THAT(reported, ElementsAre(2));
    EXPECT_THAT(At("Cards/2").LocalPosition() - At("Cards/1").LocalPosition(), IsAt(100, 0));
    // Four rows of 100, each with 10 of spacing: 4 * 110 = 440. They were set on awake, so
    // TrySetItems must not have added more.
    EXPECT_THAT(At("Rows").GetRect().Size(), IsAt(100, 440));
    EXPECT_FALSE(At("Rows").Get<LayoutGroup>().IsEnabled() || cards.Get<LayoutGroup>().IsEnabled());
}

TEST_F(WidgetToolsTest, AToggleGroupReportsTapsButNotItsInitialChoice) {
    LoadCanvas(R"({"name": "Group", "components": [{"NumberToggles": {"_toggles": ["A", "B"]}}]},
        {"name": "A", "rect": {"position": [200, 0]}, "components": ["Image", "Toggle", {"NumberToggle": {"_toggle": "."}}]},
        {"name": "B", "rect": {}, "components": ["Image", "Toggle", {"NumberToggle": {"_toggle": "."}}]})");
    RunFrames();
    std::vector<int> selected;
    auto& group = At("Group").Get<NumberToggles>();
    group.OnItemSelected.Add([&](int number) { selected.push_back(number); });
    // An int chooses the initial item and a vector gives the items, one for each toggle. So a
    // choice fails before the items are set, and three items fail for two toggles.
    EXPECT_THROW(group.Init(0), InvalidOperationError);
    EXPECT_THROW(group.Init(std::vector{1, 2, 3}), ArgumentError);
    group.Init(std::vector{5, 6});
    EXPECT_THAT([&] { group.Init(7); }, testing::ThrowsMessage<ArgumentError>(testing::EndsWith("Initial value 7")));
    // Turns A on without a report. Tapping A again changes nothing, so the one number reported is
    // B's 6.
    group.Init(5);
    EXPECT_TRUE(At("A").Get<Toggle>().IsOn());
    Tap("A");
    Tap("B");
    EXPECT_THAT(selected, ElementsAre(6));
}

TEST_F(WidgetToolsTest, ASwitcherWrapsOnlyWhenItIsCyclic) {
    LoadCanvas(R"({"name": "Dial", "components": [{"Dial": {"_itemRenderer": "."}}]})");
    auto& dial = At("Dial").Get<Dial>();
    std::string reported;
    dial.OnItemSwitched.Add([&](char value) { reported += value; });
    EXPECT_THROW(dial.Init('z'), ArgumentError);
    // Starts at the last item both times. Not cyclic, Next stays at c, which is reported again but
    // not drawn, and Previous draws b. Cyclic, Next wraps to a and Previous goes back to c. Init
    // draws its value without a report, which gives "cb" and "cac" drawn, "cb" and "ac" reported.
    for (const bool cyclic : {false, true}) {
        dial.cyclic = cyclic;
        dial.Init('c');
        dial.Next();
        dial.Previous();
    }
    EXPECT_EQ(dial.rendered, "cbcac");
    EXPECT_EQ(reported, "cbac");
}

}  // namespace
}  // namespace Morwick
