/*
 * Turns content keys into shared assets. `Open` and `Define` fill the slots of `PerRun<Library>`;
 * `LoadResource` answers the object that a slot still knows, or has `LoadInto` make one through
 * `Create`, which picks the reader by the entry's kind. Reading an asset can call `LoadResource`
 * again for what it refers to, so loads nest, and `CollectLoads` notes what was asked for at each
 * level. `LoadResourceAsync` uses those notes to prepare an asset together with its parts.
 */
#include "runtime/scene/content.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "runtime/scene/template.h"

namespace Morwick {
namespace {

constexpr std::string_view ConfigurationKind = "asset";

struct Slot {
    ContentEntry entry;
    std::optional<Data> document;  ///< Stands in for the file.
    std::weak_ptr<Resource> loaded;
    // Set for configuration assets and ready-made ones; `loaded` alone would let them go with
    // their last holder.
    Asset<Resource> keptForRun;
    std::vector<std::weak_ptr<Resource>> parts;  ///< What the asset asked for while it was loading.
    bool loading = false;
};

struct Library {
    // A key that is there already keeps its place in `order`, but its slot starts afresh: the old
    // asset is no longer found here, though whoever holds it keeps it.
    Slot& Replace(const std::string& key) {
        if (!slots.contains(key)) order.push_back(key);
        Slot& slot = slots[key] = {};
        slot.entry.key = key;
        return slot;
    }

    Slot& At(const std::string& key) {
        const auto slot = slots.find(key);
        if (slot == slots.end()) throw ContentError(fmt::format("there is no content \"{}\"", key));
        return slot->second;
    }

    std::string folder;
    std::unordered_map<std::string, Slot> slots;
    std::vector<std::string> order;
    std::unordered_map<std::string, Content::Loader> loaders;
    // The list of the innermost `CollectLoads` that is running, or null outside of one.
    std::vector<Asset<Resource>>* collected = nullptr;
};

Data ReadJsonFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw ContentError(fmt::format("can't read {}", path));
    std::ostringstream text;
    text << file.rdbuf();
    try {
        return Data::FromJson(text.view());
    } catch (const FormatError& error) {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

Asset<Resource> CreateAsset(const TypeInfo& type) {
    std::unique_ptr<Tracked> created = type.createTracked ? type.createTracked() : nullptr;
    // Checked before `release`, so an object that is no `Resource` is still freed when this
    // throws. A null one fails the cast as well.
    if (!dynamic_cast<Resource*>(created.get())) {
        throw FormatError(fmt::format("{} is not an asset that can be created", type.name));
    }
    return Asset<Resource>(static_cast<Resource*>(created.release()));
}

/// Reads `{"type": ..., fields}`. Without a key the asset is one that is written in place.
Asset<Resource> ReadConfiguration(const Data& data, const ReadContext& context, const std::string& key = {}) {
    const std::string& typeName = data.At("type").AsString();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type) throw FormatError(fmt::format("there is no class \"{}\"", typeName));
    Asset<Resource> asset = CreateAsset(*type);
    asset->SetName(key);
    // The inline type makes `WriteAsset` write the fields out instead of a name.
    if (key.empty()) asset->SetInlineType(*type);
    // The cast to `void*` gives the address of the whole object, which may differ from that of its
    // `Resource` base.
    type->Read(data, dynamic_cast<void*>(asset.get()), context, "type");
    asset->OnLoaded();
    return asset;
}

Asset<Resource> Create(const ContentEntry& entry) {
    if (entry.kind == ConfigurationKind) return ReadConfiguration(Content::ReadDocument(entry.key), {}, entry.key);
    if (entry.kind == "template") return std::make_shared<Template>(Content::ReadDocument(entry.key));
    const auto& loaders = PerRun<Library>().loaders;
    const auto loader = loaders.find(entry.kind);
    if (loader == loaders.end()) throw ContentError(fmt::format("a {} can't be loaded as an asset", entry.kind));
    return loader->second(entry);
}

Asset<Resource> LoadInto(Slot& slot) {
    // Catches cycles. If A refers to B and B to A, the second request for A finds `loaded` still
    // empty and comes here while A is loading. Each level on the way out then puts its key before
    // the message.
    if (slot.loading) throw ContentError(fmt::format("\"{}\" refers to itself", slot.entry.key));
    slot.loading = true;
    Asset<Resource> asset;
    try {
        // This inner list stands in for the caller's during the load; `LoadResource` hands the
        // parts on afterwards, except those of a configuration asset. The slot notes them weakly,
        // so it doesn't keep them alive.
        const auto parts = Content::CollectLoads([&] { asset = Create(slot.entry); });
        slot.parts.assign(parts.begin(), parts.end());
    } catch (const std::exception& error) {
        slot.loading = false;
        throw ContentError(fmt::format("{}: {}", slot.entry.key, error.what()));
    }
    slot.loading = false;
    asset->SetName(slot.entry.key);
    slot.loaded = asset;
    if (slot.entry.kind == ConfigurationKind) slot.keptForRun = asset;
    return asset;
}

void AppendParts(const Slot& slot, std::vector<Asset<Resource>>& assets) {
    for (const auto& part : slot.parts) {
        if (auto held = part.lock()) assets.push_back(std::move(held));
    }
}

}  // namespace

namespace Content {

void Open(const std::string& folder) {
    const std::string path = folder + "/manifest.json";
    const Data manifest = ReadJsonFile(path);
    PerRun<Library>().folder = folder;
    try {
        // Rows join those of a folder opened earlier, and a key that is in both takes the new row.
        for (const auto& [key, row] : manifest.At("assets").AsMap()) {
            ContentEntry& entry = PerRun<Library>().Replace(key).entry;
            entry.kind = row.At("kind").AsString();
            if (const Data* file = row.Find("file")) entry.path = folder + "/" + file->AsString();
            if (const Data* labels = row.Find("labels")) ReadValue(*labels, entry.labels);
            entry.details = row;
        }
    } catch (const FormatError& error) {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

const std::string& Folder() { return PerRun<Library>().folder; }

void SetLoader(const std::string& kind, Loader loader) { PerRun<Library>().loaders[kind] = std::move(loader); }

const ContentEntry* FindEntry(const std::string& key) {
    const auto& slots = PerRun<Library>().slots;
    const auto slot = slots.find(key);
    return slot == slots.end() ? nullptr : &slot->second.entry;
}

std::vector<const ContentEntry*> Entries() {
    std::vector<const ContentEntry*> entries;
    // Never null, because `Replace` and `Remove` change `order` and `slots` together. The pointers
    // lead into the slots, so one dangles once its key is removed.
    for (const std::string& key : PerRun<Library>().order) entries.push_back(FindEntry(key));
    return entries;
}

void Define(const std::string& key, const std::string& kind, Data document) {
    Slot& slot = PerRun<Library>().Replace(key);
    slot.entry.kind = kind;
    slot.document = std::move(document);
}

void Define(const std::string& key, Asset<Resource> asset) {
    Slot& slot = PerRun<Library>().Replace(key);
    asset->SetName(key);
    // With `loaded` set, `LoadResource` finds the asset at once and never reaches `Create`, which
    // couldn't make it: its entry has no kind.
    slot.loaded = slot.keptForRun = std::move(asset);
}

void Remove(const std::string& key) {
    PerRun<Library>().slots.erase(key);
    std::erase(PerRun<Library>().order, key);
}

Data ReadDocument(const std::string& key) {
    const Slot& slot = PerRun<Library>().At(key);
    return slot.document ? *slot.document : ReadJsonFile(slot.entry.path);
}

Asset<Resource> LoadResource(const std::string& key) {
    auto& library = PerRun<Library>();
    Slot& slot = library.At(key);
    Asset<Resource> asset = slot.loaded.lock();
    if (!asset) asset = LoadInto(slot);
    // Noted even when the asset was loaded already, so the list tells what was asked for and not
    // what had to be read.
    if (library.collected) {
        library.collected->push_back(asset);
        if (slot.entry.kind != ConfigurationKind) AppendParts(slot, *library.collected);
    }
    return asset;
}

// Takes the key by value, since a reference could dangle once the coroutine is suspended. A
// failure is carried out of the handler because `co_await` isn't allowed inside one; `needed` is
// then empty or incomplete, and `WhenReady` still waits a frame before the rethrow.
Task<Asset<Resource>> LoadResourceAsync(std::string key) {
    Asset<Resource> asset;
    std::vector<Asset<Resource>> needed;
    std::exception_ptr failure;
    try {
        asset = LoadResource(key);
        needed.push_back(asset);
        AppendParts(PerRun<Library>().At(key), needed);
    } catch (...) {
        failure = std::current_exception();  // Reported on a later frame, like any other outcome.
    }
    const Task<> ready = WhenReady(std::move(needed));
    co_await ready;
    if (failure) std::rethrow_exception(failure);
    co_return asset;
}

std::vector<Asset<Resource>> CollectLoads(const std::function<void()>& load) {
    auto& library = PerRun<Library>();
    std::vector<Asset<Resource>> collected;
    auto* outer = std::exchange(library.collected, &collected);
    try {
        load();
    } catch (...) {
        // `collected` is about to go out of scope, so the library must not go on pointing to it.
        library.collected = outer;
        throw;
    }
    library.collected = outer;
    return collected;
}

Task<> WhenReady(std::vector<Asset<Resource>> assets) {
    // All are started before any is waited for, so the wait is as long as the slowest takes and
    // not the sum. An empty list still takes one frame.
    for (const auto& asset : assets) asset->Prepare();
    co_await NextFrame();
    for (const auto& asset : assets) {
        while (!asset->IsReady()) co_await NextFrame();
    }
}

void ThrowWrongType(const std::string& key, const std::type_info& wanted) {
    throw ContentError(fmt::format("\"{}\" is not a {}", key, NameOfType(wanted)));
}

}  // namespace Content

namespace Detail {

Asset<Resource> ReadAsset(const Data& data, const ReadContext& context) {
    if (data.IsNull()) return nullptr;
    // A map is an asset written in place, and a string is the key of a shared one.
    return data.IsMap() ? ReadConfiguration(data, context) : Content::LoadResource(data.AsString());
}

Data WriteAsset(const Resource* asset) {
    if (!asset) return {};
    const TypeInfo* type = asset->InlineType();
    if (!type) return asset->Name();
    Data::Map members = type->Write(dynamic_cast<const void*>(asset)).AsMap();
    members.emplace(members.begin(), "type", type->name);
    return members;
}

// The asset must have an inline type, which is dereferenced unchecked. `OnLoaded` comes after the
// fields are copied, as it does after reading.
Asset<Resource> CopyInlineAsset(const Resource& asset, const CopyContext& context) {
    const TypeInfo& type = *asset.InlineType();
    Asset<Resource> copy = CreateAsset(type);
    copy->SetInlineType(type);
    type.Copy(dynamic_cast<const void*>(&asset), dynamic_cast<void*>(copy.get()), context);
    copy->OnLoaded();
    return copy;
}

void ThrowWrongAssetType(const Resource& asset, const std::type_info& wanted) {
    // An asset written in place was given an empty name, so its type's name stands in for the key.
    Content::ThrowWrongType(asset.InlineType() ? asset.InlineType()->name : asset.Name(), wanted);
}

}  // namespace Detail

}  // namespace Morwick
