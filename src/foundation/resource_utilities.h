#pragma once

#include <string>

#include "runtime/core/reflection.h"
#include "runtime/core/task.h"

namespace Morwick {

struct ResourceIsNotFoundException : std::runtime_error {
    ResourceIsNotFoundException() : std::runtime_error("Resource is not found.") {}
    explicit ResourceIsNotFoundException(const std::string& resourceName)
        : std::runtime_error("Resource with name - " + resourceName + "  is not found") {}
    ResourceIsNotFoundException(const std::string& message, std::exception_ptr innerException)
        : std::runtime_error(message), inner(std::move(innerException)) {}

    std::exception_ptr inner;
};

/// A record that holds the name of an asset.
class ResourceName {
public:
    static void Describe(Type<ResourceName>& type);

    const std::string& Value() const { return _name; }

private:
    std::string _name;
};

namespace ResourceRequestExtensions {
/// Loads an asset by name without stalling a frame. The result is empty when the content has no such name.
Task<Asset<Resource>> LoadAsync(const std::string& name);
}  // namespace ResourceRequestExtensions

namespace ResourceExtension {
/// Whether the file lies directly in a folder named "Resources".
bool IsInResources(const std::string& path);
}  // namespace ResourceExtension

namespace FileUtils {
/// The file's name up to its first dot. Throws `ArgumentError` when there is no such file.
std::string GetFileNameWithoutExtension(const std::string& path);
}  // namespace FileUtils

}  // namespace Morwick
