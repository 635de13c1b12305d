/*
 * Plays the two kinds of coloring game, each with its own registered player. PlayPage tries the
 * brushes one by one on a free page and then taps Done, while PlayGlow traces dotted pictures
 * until the game ends. Both aim through PaintCamera, which turns world positions into the screen
 * points that the driver's finger needs.
 */
#include "drive/games.h"
#include "painting/drawing_input.h"
#include "painting/glow/dots.h"

namespace Morwick::Drive {
namespace {

Camera& PaintCamera() { return Scenes::Find<Tintora::ScreenCameraController>()->GetCamera(); }

/// A point of the page, in fractions of its size from the bottom left.
Vec2 OnPage(Vec2 fractions) {
    const Rect page = Scenes::Find<Tintora::CanvasController>()->WorldRect();
    return PaintCamera().WorldToScreen(page.Min() + fractions * page.Size());
}

/// Tries each brush in a place of its own, in the colour that lies under the chosen one.
void PlayPage(const Playthrough& playthrough) {
    Driver& driver = playthrough.driver;
    const std::vector<std::pair<std::string, Vec2>> strokes{
        {"Bucket", {0.02F, 0.02F}}, {"Inc", {0.4F, 0.6F}},    {"Pencil", {0.5F, 0.3F}},    {"Brush", {0.6F, 0.6F}},
        {"Spray", {0.15F, 0.9F}},   {"Crayon", {0.3F, 0.4F}}, {"Pattern", {0.52F, 0.48F}}, {"Eraser", {0.85F, 0.9F}}};
    int turns = 0;
    for (const auto& [brush, start] : strokes) {
        driver.TapWhenReady("Brushes/" + brush);
        if (brush != "Eraser") {
            const Vec2 pointer = Spot(brush + " Wheel/Pointer").point;
            // Odd turns drag by -300 and even ones by 150, so Bucket gets -300, Inc 150 and Pencil
            // -300 again. The eraser has no wheel and is left out.
            driver.Drag(pointer, pointer + Vec2(0, 150 * (++turns % 2 == 0 ? 1 : -2)), 6);
            driver.Wait(0.6F);
        }
        constexpr int Steps = 40;
        std::vector<Vec2> scribble;
        scribble.reserve(Steps);
        for (int index = 0; index < Steps; ++index) {
            const auto step = static_cast<float>(index);
            // A wave that sinks as it goes: about four swings of 0.09 to either side, falling by
            // 0.117 over the 40 points. From (0.4, 0.6) it stays between 0.31 and 0.49 across and
            // ends at a height of 0.483.
            scribble.push_back(OnPage(start + Vec2(0.09F * std::sin(step * 0.7F), -0.003F * step)));
        }
        driver.Trace(scribble);
    }
    // Redo brings back what Undo took away, so the middle screenshot shows all strokes.
    driver.TapWhenReady("Undo");
    driver.TapWhenReady("Redo");
    playthrough.markMiddle();
    driver.TapWhenReady("Done");
}

/// Goes from dot to dot without lifting, except to jump to another line.
void TracePicture(Driver& driver, const SceneObject& picture, const std::function<void()>& nearlyDone) {
    constexpr float LongestHop = 150;
    std::vector<Vec2> dots;
    for (const SceneObject* child : picture.Children()) {
        if (child->Find<Collider>()) dots.emplace_back(child->Position());
    }
    Require(!dots.empty(), picture.Name() + " has no dots");
    driver.Press(PaintCamera().WorldToScreen(dots.front()));
    for (std::size_t next = 1; next < dots.size(); ++next) {
        // With 8 dots this happens once, before the move to the seventh. A picture with a single
        // dot never gets here.
        if (next == dots.size() * 3 / 4) nearlyDone();
        const Vec2 point = PaintCamera().WorldToScreen(dots[next]);
        // Measured between world positions, not screen points.
        if (glm::distance(dots[next - 1], dots[next]) > LongestHop) {
            driver.Release();
            driver.Press(point);
        }
        driver.MoveTo(point, 3);
    }
    driver.RunFrames(2);
    driver.Release();
}

void PlayGlow(const Playthrough& playthrough) {
    Driver& driver = playthrough.driver;
    driver.Drag(OnPage({0.16F, 0.3F}), OnPage({0.18F, 0.5F}));
    for (bool first = true; !HasGameEnded(); first = false) {
        const Handle<Glowing::DotsAnimator> picture = driver.WaitFor<Glowing::DotsAnimator>();
        driver.Wait(0.5F);
        TracePicture(driver, picture->Object(), [&] {
            if (first) playthrough.markMiddle();
        });
        // The handle turns empty when the picture's object is gone. The last picture may stay,
        // hence the second condition.
        driver.WaitUntil("the next picture", [&] { return !picture || HasGameEnded(); });
    }
}

const Player pagePlayer({"ColoringPageConfig"}, PlayPage);
const Player glowPlayer({"GlowColoringGameData"}, PlayGlow);

}  // namespace
}  // namespace Morwick::Drive
