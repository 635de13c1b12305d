#pragma once

#include <any>
#include <string>
#include <string_view>

#include "runtime/core/reflection.h"

// Marks on described fields, which tell authoring tools what a field holds. They do nothing in the running app.

namespace Morwick {

/// The field is chosen from the layers, the scenes, the tags or the sorting layers.
struct LayerSelectorAttribute {};
struct SceneAttribute {};
struct TagSelectorAttribute {};
struct SortingLayerAttribute {};

namespace Common {
using Morwick::SceneAttribute;
}

/// The enumeration is edited as a set of flags.
struct ShowAsFlagsAttribute {};

/// Each element of the list is titled by the value of one of its fields.
struct ArrayElementTitleAttribute {
    std::string varName;
};

/// The text is the name of an asset.
struct ResourceNameAttribute {};

enum class UniqueIDType { None, GUID, AssetGUID, AssetReferenceGUID };

/// The text is a unique identifier of some kind.
struct UniqueIDAttribute {
    UniqueIDType type = UniqueIDType::GUID;
};

namespace Annotations {

void Add(const std::type_info& declarer, std::string field, std::any mark);
const std::any* Find(const TypeInfo& type, std::string_view field, const std::type_info& markType);

/// For a class's `Describe`.
template <class T, class Mark>
void Add(const Type<T>& /*declarer*/, std::string field, Mark mark) {
    Add(typeid(T), std::move(field), std::move(mark));
}

/// The mark on a field of the class or of one of its bases; null when it has none of this kind.
template <class Mark>
const Mark* Find(const TypeInfo& type, std::string_view field) {
    return std::any_cast<Mark>(Find(type, field, typeid(Mark)));
}

}  // namespace Annotations
}  // namespace Morwick
