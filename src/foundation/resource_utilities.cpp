#include "foundation/resource_utilities.h"

#include <filesystem>

#include "foundation/annotations.h"
#include "platform/files.h"
#include "platform/log.h"
#include "runtime/scene/content.h"

namespace Morwick {

void ResourceName::Describe(Type<ResourceName>& type) {
    type.Field("_name", &ResourceName::_name);
    Annotations::Add(type, "_name", ResourceNameAttribute());
}

Task<Asset<Resource>> ResourceRequestExtensions::LoadAsync(const std::string& name) {
    return Content::FindEntry(name) ? Content::LoadResourceAsync(name) : Task<Asset<Resource>>();
}

bool ResourceExtension::IsInResources(const std::string& path) {
    if (path.empty()) return false;
    try {
        const auto file = std::filesystem::absolute(path).lexically_normal();
        if (!file.has_relative_path()) throw ArgumentError(path + " has no parent");
        return file.parent_path().filename() == "Resources";
    } catch (const std::exception& error) {
        Log::Error("Directory exception: {}", error.what());
        return false;
    }
}

std::string FileUtils::GetFileNameWithoutExtension(const std::string& path) {
    if (!Platform::FileExists(path)) throw ArgumentError("Path: " + path + " is not found");
    const std::string name = std::filesystem::path(path).filename();
    return name.substr(0, name.find('.'));
}

}  // namespace Morwick
