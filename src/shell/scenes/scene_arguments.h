#pragma once

#include <any>
#include <string>
#include <unordered_map>

namespace Morwick {

/// The writing side of the scene arguments.
struct ISceneLoadingArgumentAccumulator {
    virtual ~ISceneLoadingArgumentAccumulator() = default;
    virtual void AddOrUpdate(const std::string& key, std::any value) = 0;
};

/// The reading side of the scene arguments.
struct ISceneLoadingArgumentGetter {
    virtual ~ISceneLoadingArgumentGetter() = default;
    virtual int Count() const = 0;
    /// Null when the key is absent.
    virtual const std::any* TryGetValue(const std::string& key) const = 0;

    /// Null when the key is absent or its value is not exactly a `T`.
    template <class T>
    const T* TryGet(const std::string& key) const {
        return std::any_cast<T>(TryGetValue(key));
    }
};

/// The scene loader's side of the scene arguments.
struct ISceneLoadingArgumentsCleaner {
    virtual ~ISceneLoadingArgumentsCleaner() = default;
    virtual void Clear() = 0;
};

struct ISceneLoadingArguments : ISceneLoadingArgumentAccumulator,
                                ISceneLoadingArgumentGetter,
                                ISceneLoadingArgumentsCleaner {};

/// Where whoever requests a switch leaves what the target's pre-loading tasks need. The loader empties it once a new
/// scene is up.
class SceneLoadingArgumentsSingleton final : public ISceneLoadingArguments {
public:
    static SceneLoadingArgumentsSingleton& GetInstance();

    void AddOrUpdate(const std::string& key, std::any value) override { _arguments[key] = std::move(value); }
    int Count() const override { return static_cast<int>(_arguments.size()); }
    const std::any* TryGetValue(const std::string& key) const override;
    void Clear() override { _arguments.clear(); }

private:
    std::unordered_map<std::string, std::any> _arguments;
};

}  // namespace Morwick
