/*
 * Drives scenes through script text and random play and checks what the driver reports. The
 * fixture defines a small scene with one button and one door, and Run passes a script through
 * string streams and returns its output. Failures arrive as exceptions, which the tests match by
 * their message.
 */
#include <sstream>

#include "drive/monkey.h"
#include "drive/script.h"
#include "runtime/graphics/pixels.h"
#include "runtime/scene/content.h"
#include "support/app_test.h"

namespace Morwick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Script : public AppTest {
protected:
    // The door starts inactive and only the button's click turns it on, so an active door proves
    // that a tap has arrived.
    Script() {
        Content::Define("scenes/Door", "scene", Data::FromJson(R"({"objects": [
            {"name": "Camera", "components": [{"Camera": {}}]},
            {"name": "Canvas", "rect": {}, "components": [{"Canvas": {}}], "children": [
                {"name": "Open it", "rect": {"position": [-500, 0], "size": [200, 100]}, "components": [{"Image": {}},
                    {"Button": {"OnClick": [{"target": "Door", "method": "SceneObject.SetActive", "argument": true}]}}]},
                {"name": "Door", "active": false, "rect": {}, "components": [{"Image": {"color": "#FF0000"}}]}]}]})"));
    }

    std::string Run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream output;
        Drive::RunScript(*this, script, output);
        return output.str();
    }
};

TEST_F(Script, TapsGoThroughRealInputAndShowInTheTreeAndThePicture) {
    const std::string shot = Folder() + "/shot.png";
    // The first tap hits nothing, so the tree still shows the door as off; the second finds the
    // button by name.
    const std::string output = Run("start Door; tap 0,0; tree # missed\ntap \"Open it\"; until Door; shot " + shot);

    // The tree prints centres: the button lies 500 left of the screen's centre at 960,540, which
    // gives 460,540.
    EXPECT_THAT(output, HasSubstr("  Open it @460,540 200x100 [Image] [Button]\n  Door (off)\n"));
    EXPECT_EQ(Pixels::FromFile(shot).At(960, 540), (Color32{255, 0, 0, 255}));
}

TEST_F(Script, FailuresNameTheirLineAndALoggedErrorIsOne) {
    EXPECT_THAT([&] { Run("start Door\n\nuntil Door"); },
                ThrowsMessage<Drive::Failure>(HasSubstr("line 3: Timed out")));

    Log::Error("broken");
    // Logging doesn't throw by itself; the failure comes out of the next frames.
    EXPECT_THAT([&] { RunFrames(); }, ThrowsMessage<Drive::Failure>(HasSubstr("broken")));
}

TEST(Monkey, ASeedReplaysExactly) {
    const auto run = [](std::uint64_t seed) {
        // Each run gets a driver of its own, so that nothing carries over from the one before.
        Drive::Driver driver;
        return Drive::RunMonkey(driver, {seed, 2, Drive::ListGames()}).ToTable();
    };
    const std::string first = run(1);
    EXPECT_EQ(run(1), first);
    EXPECT_NE(run(2), first);
}

TEST_F(Script, AScreenWithoutAWayBackFailsTheReturnToTheMenu) {
    Start("Door");
    EXPECT_THAT([&] { Drive::ReturnToMenu(*this); }, ThrowsMessage<Drive::Failure>(HasSubstr("no longer be reached")));
}

}  // namespace
}  // namespace Morwick
