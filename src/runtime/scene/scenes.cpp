#include "runtime/scene/scenes.h"

#include "runtime/scene/content.h"
#include "runtime/scene/world.h"

namespace Morwick::Scenes {
namespace {

constexpr std::string_view KeyPrefix = "scenes/";

/// A scene that is built but not yet alive, and the assets that it shows.
struct InertScene {
    InertScene(const std::string& key, const Data& document) {
        try {
            assets = Content::CollectLoads([&] { roots = TreeBuilder::BuildScene(document); });
        } catch (const std::exception& error) {
            throw ContentError(fmt::format("{}: {}", key, error.what()));
        }
        for (const auto& asset : assets) asset->Prepare();
    }

    std::unique_ptr<SceneObject> roots;
    std::vector<Asset<Resource>> assets;
};

SceneObject* FindActive(const SceneObject& parent, const std::function<bool(const SceneObject&)>& matches) {
    for (SceneObject* child : parent.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (matches(*child)) return child;
        if (SceneObject* found = FindActive(*child, matches)) return found;
    }
    return nullptr;
}

bool PathEndsWith(const SceneObject& object, std::string_view path) {
    const auto slash = path.rfind('/');
    if (object.Name() != path.substr(slash + 1)) return false;
    return slash == std::string_view::npos ||
           (object.Parent() != nullptr && PathEndsWith(*object.Parent(), path.substr(0, slash)));
}

}  // namespace

Task<> LoadAsync(std::string key) {
    co_await NextFrame();
    InertScene scene(key, Content::ReadDocument(key));
    for (const auto& asset : scene.assets) {
        while (!asset->IsReady()) co_await NextFrame();
    }
    const Task<> replaced = World::Instance().ReplaceSceneLater(key, std::move(scene.roots));
    co_await replaced;
}

void Load(const std::string& key) { Load(key, Content::ReadDocument(key)); }

void Load(const std::string& key, const Data& scene) {
    World::Instance().ReplaceScene(key, InertScene(key, scene).roots);
}

const std::string& ActiveKey() { return World::Instance().ActiveKey(); }

std::string ActiveName() { return ActiveKey().substr(ActiveKey().starts_with(KeyPrefix) ? KeyPrefix.size() : 0); }

const SceneObject& Top() { return World::Instance().Top(); }

SceneObject* FindObject(std::string_view path) {
    return FindActive(Top(), [path](const SceneObject& object) { return PathEndsWith(object, path); });
}

SceneObject* FindWithTag(std::string_view tag) {
    return FindActive(Top(), [tag](const SceneObject& object) { return object.GetTag() == tag; });
}

bool IsQuitting() { return World::Instance().IsQuitting(); }

}  // namespace Morwick::Scenes
