/*
 * Scrolls a strip of numbered items and checks where each one lands once the scroll component has
 * moved it. Each item is 100 long, and a wrapped item jumps by the length of the whole strip,
 * which keeps the row closed. LoadStrip builds the scene with the wanted component, direction and
 * count, and ScrollTo moves the strip and runs a frame so that wrapping can happen.
 */
#include "shell/scrolling/infinite_scroll.h"

#include "support/scene_test.h"

namespace Morwick {
namespace {

class InfiniteScrollTest : public SceneTest {
protected:
    /// Items 100 apart, centred on the view.
    void LoadStrip(const char* component, bool horizontal, int count) {
        std::string items;
        for (int i = 0; i < count; ++i) items += fmt::format(R"({}{{"name": "{}", "rect": {{}}}})", i ? "," : "", i);
        LoadObjects(fmt::format(
            R"([{{"name": "View", "rect": {{}},
                 "components": [{{"ScrollView": {{"content": "Strip", "horizontal": {}}}}}, "{}"],
                 "children": [{{"name": "Strip", "rect": {{"size": {}}}, "components": ["{}LayoutGroup"],
                               "children": [{}]}}]}}])",
            horizontal, component, count * 100, horizontal ? "Horizontal" : "Vertical", items));
        RunFrames();
    }

    void ScrollTo(Vec2 position) {
        At("Strip").GetRect().SetAnchoredPosition(position);
        RunFrames();
    }
};

TEST_F(InfiniteScrollTest, AnItemWrapsOnceItIsPastTheMargin) {
    struct Case {
        const char* component;
        int count;
        float scrolled;
        const char* item;
        float y;
    };
    // With 10 items the first rests at 450. Scrolled by 79 it is at 529 and stays; by 81 it would
    // be at 531 and drops by 1000 to -469. With 7 items it rests at 300 and the jump is 700, so 31
    // gives 331 - 700 = -369. UI_InfiniteScroll wraps later, between 379 and 381.
    const std::vector<Case> cases{
        {"InfiniteScroll", 10, 79, "0", 529},    {"InfiniteScroll", 10, 81, "0", -469},
        {"InfiniteScroll", 10, -49, "9", -499},  {"InfiniteScroll", 10, -51, "9", 499},
        {"InfiniteScroll", 7, 31, "0", -369},    {"UI_InfiniteScroll", 7, 79, "0", 379},
        {"UI_InfiniteScroll", 7, 81, "0", -319},
    };
    for (const auto& [component, count, scrolled, item, y] : cases) {
        LoadStrip(component, false, count);
        ScrollTo({0, scrolled});
        EXPECT_NEAR(At(item).Position().y, y, 0.01) << component << " of " << count << " at " << scrolled;
    }
}

TEST_F(InfiniteScrollTest, AHorizontalStripNeverRunsOutAndKeepsItsChildrenInOrder) {
    for (const float step : {37.0F, -37.0F}) {
        LoadStrip("InfiniteScroll", true, 6);
        // The last frame is 99 * 37 = 3663 away from the start, more than six lengths of the
        // strip.
        for (int frame = 0; frame < 100; ++frame) ScrollTo({step * static_cast<float>(frame), 0});
        // Child 0 has to be the leftmost item, so wrapping must reorder the children as well as
        // move them.
        const float first = At("Strip").Child(0).Position().x;
        EXPECT_NEAR(first, -235, 65);
        for (int i = 1; i < 6; ++i) EXPECT_NEAR(At("Strip").Child(i).Position().x, first + 100 * i, 0.1);
    }
}

TEST_F(InfiniteScrollTest, ASingleItemIsLeftAlone) {
    LoadStrip("InfiniteScroll", false, 1);
    ScrollTo({0, 900});
    // The item simply follows the strip, and one warning is logged.
    EXPECT_NEAR(At("0").Position().y, 900, 0.01);
    EXPECT_EQ(TakeLog(Log::Level::Warning).size(), 1U);
}

}  // namespace
}  // namespace Morwick
