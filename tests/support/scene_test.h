#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "runtime/frame_loop.h"
#include "runtime/scene/component.h"
#include "runtime/scene/scenes.h"

namespace Morwick {

/// A fresh run of the runtime on a virtual clock, with every type registered and no content until a test asks for
/// it. An error that is logged and not taken with `TakeLog` fails the test.
class SceneTest : public ::testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    /// Opens the app's built content.
    static void OpenContent();
    /// Loads a scene from the JSON list of its objects.
    static void LoadObjects(std::string_view json);
    /// Defines a "scene", "template" or "asset" by its JSON.
    static void Define(const std::string& key, const std::string& kind, std::string_view json);

    /// The object whose path ends with `path`, active or not. Throws when there is none.
    static SceneObject& At(std::string_view path);

    void RunFrames(int count = 1);
    void RunFor(float seconds);
    /// Ends the run and begins another, as a restart of the app does. The temporary `Folders` stay.
    void Restart();

    /// The lines of this level that were logged since the last call.
    std::vector<std::string> TakeLog(Log::Level level);

private:
    void Begin();

    std::vector<std::pair<Log::Level, std::string>> _log;
    Platform::TemporaryFolder _folder;
    std::optional<FrameLoop> _loop;
};

}  // namespace Morwick
