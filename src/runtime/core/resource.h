#pragma once

#include <memory>
#include <string>

#include "runtime/core/handle.h"

namespace Morwick {

struct TypeInfo;

/// A shared asset: a picture, a clip, a template, a configuration asset. Empty means none.
template <class T>
using Asset = std::shared_ptr<T>;

/// The base of all assets. A configuration asset derives from it, describes its fields and is registered.
class Resource : public Tracked, public std::enable_shared_from_this<Resource> {
public:
    /// The key it was loaded by; empty for one made at run time or written in place.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Starts whatever decoding is still to do, off the frame loop.
    virtual void Prepare() {}
    /// False while that decoding runs.
    virtual bool IsReady() const { return true; }
    /// What stands in when another type is asked for: a sprite's texture.
    virtual Asset<Resource> Substitute() const { return nullptr; }
    /// Called once the fields of a configuration asset have been read.
    virtual void OnLoaded() {}

    /// The class of an asset that was written in place. Such an asset is part of its owner, and is copied with it.
    const TypeInfo* InlineType() const { return _inlineType; }
    void SetInlineType(const TypeInfo& type) { _inlineType = &type; }

private:
    std::string _name;
    const TypeInfo* _inlineType = nullptr;
};

/// The asset, or else its substitute, as a `T` (which may be an interface); none when neither is one.
template <class T>
Asset<T> AssetAs(const Asset<Resource>& resource) {
    if (auto typed = std::dynamic_pointer_cast<T>(resource)) return typed;
    return resource ? std::dynamic_pointer_cast<T>(resource->Substitute()) : nullptr;
}

}  // namespace Morwick
