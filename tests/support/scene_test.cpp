/*
 * Runs the app's frame loop inside a test and collects its log. The constructor starts a run
 * through `Begin`, `Restart` replaces it, and tests advance it with `RunFrames`. Log entries wait
 * in `_log` until `TakeLog` removes them, and errors left at the end become failures.
 */
#include "support/scene_test.h"

#include "app/types.h"
#include "runtime/core/random.h"
#include "runtime/core/workers.h"
#include "runtime/scene/content.h"
#include "runtime/services/folders.h"

namespace Morwick {

SceneTest::SceneTest() {
    RegisterAllTypes();
    Log::SetSink([this](Log::Level level, std::string_view text) { _log.emplace_back(level, text); });
    Begin();
}

SceneTest::~SceneTest() {
    // The loop ends while the sink is still set, so errors logged on the way out count too. The
    // sink must go before `_log` does, as it writes there.
    _loop.reset();
    Log::SetSink({});
    for (const std::string& error : TakeLog(Log::Level::Error)) ADD_FAILURE() << "Logged error: " << error;
}

void SceneTest::Begin() {
    _loop.emplace();
    Folders::SetBelow(_folder.Path());
    // Set anew for each run, which also undoes a test's switch to real background work.
    Workers::SetLockStep(true);
    Random::Seed(1);
}

void SceneTest::Restart() {
    _loop.reset();
    Begin();
}

void SceneTest::OpenContent() { Content::Open(PIMBLE_CONTENT_DIR); }

void SceneTest::LoadObjects(std::string_view json) {
    Scenes::Load("scenes/Test", Data::Map{{"objects", Data::FromJson(json)}});
}

void SceneTest::Define(const std::string& key, const std::string& kind, std::string_view json) {
    Content::Define(key, kind, Data::FromJson(json));
}

SceneObject& SceneTest::At(std::string_view path) {
    std::vector<const SceneObject*> parents{&Scenes::Top()};
    // Searches level by level, so the match nearest the top wins. The list grows meanwhile, which
    // would invalidate iterators but not an index.
    for (std::size_t i = 0; i < parents.size(); ++i) {
        if (SceneObject* found = parents[i]->FindChild(path)) return *found;
        const auto& children = parents[i]->Children();
        parents.insert(parents.end(), children.begin(), children.end());
    }
    throw MissingObjectError(fmt::format("There is no object \"{}\"", path));
}

void SceneTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) _loop->Step();
}

void SceneTest::RunFor(float seconds) { RunFrames(RoundToInt(seconds / Time::FrameSeconds)); }

std::vector<std::string> SceneTest::TakeLog(Log::Level level) {
    std::vector<std::string> lines;
    for (const auto& entry : _log) {
        if (entry.first == level) lines.push_back(entry.second);
    }
    std::erase_if(_log, [level](const auto& entry) { return entry.first == level; });
    return lines;
}

}  // namespace Morwick
