/*
 * Looks up and compares what a material draws with. Values are kept by name in one map per kind,
 * and a lookup that finds nothing yields a default instead of failing. Which names a shader takes
 * is read from its source text. Preparing a material and asking whether it is ready both go
 * through its list of set textures.
 */
#include "runtime/graphics/material.h"

#include <algorithm>
#include <cstdint>

#include "runtime/graphics/fingerprint.h"

namespace Morwick {

bool Shader::Declares(std::string_view uniform) const {
    // The leading space and the semicolon make the match whole: `_TileTex` is not found in
    // `uniform vec4 _TileTex_ST;`.
    const std::string ending = " " + std::string(uniform) + ";";
    for (auto at = _fragment.find(ending); at != std::string::npos; at = _fragment.find(ending, at + 1)) {
        // On the first line `rfind` gives `npos`, and adding 1 wraps it to 0, the start of the
        // text.
        const std::size_t lineStart = _fragment.rfind('\n', at) + 1;
        if (_fragment.find("uniform ", lineStart) < at) return true;
    }
    return false;
}

void Material::TextureSlot::Describe(Type<TextureSlot>& type) {
    type.Field("texture", &TextureSlot::texture)
        .Field("scale", &TextureSlot::scale)
        .Field("offset", &TextureSlot::offset);
}

void Material::Describe(Type<Material>& type) {
    type.Field("shader", &Material::_shader)
        .Field("blend", &Material::_blend)
        .Field("floats", &Material::_floats)
        .Field("vectors", &Material::_vectors)
        .Field("colors", &Material::_colors)
        .Field("textures", &Material::_textures);
}

Asset<Material> Material::Copy() const {
    // The maps are copied, but the shader and the textures in the slots stay shared with the
    // original.
    auto copy = std::make_shared<Material>(_shader, _blend);
    copy->_floats = _floats;
    copy->_vectors = _vectors;
    copy->_colors = _colors;
    copy->_textures = _textures;
    return copy;
}

bool Material::HasProperty(std::string_view name) const {
    return name == MainTexture || name == MainColor || (_shader && _shader->Declares(name));
}

float Material::GetFloat(const std::string& name) const {
    const float* value = _floats.Find(name);
    return value ? *value : 0;
}

Color Material::GetColor(const std::string& name) const {
    const Color* value = _colors.Find(name);
    return value ? *value : Color::White;
}

const Material::TextureSlot& Material::Slot(const std::string& name) const {
    // Static because a reference is returned, which must outlive the call.
    static const TextureSlot unset;
    const TextureSlot* slot = _textures.Find(name);
    return slot ? *slot : unset;
}

std::vector<Asset<Texture>> Material::Textures() const {
    std::vector<Asset<Texture>> textures;
    for (const auto& [name, slot] : _textures) {
        // Empty slots are left out, so `Prepare` and `IsReady` can use each entry without a null
        // check.
        if (slot.texture) textures.push_back(slot.texture);
    }
    return textures;
}

std::uint64_t Material::Fingerprint(bool withPictures) const {
    Fingerprinter hash;
    hash.Add(reinterpret_cast<std::uintptr_t>(_shader.get()), _blend);
    for (const auto& [name, value] : _floats) hash.Add(value);
    for (const auto& [name, value] : _vectors) hash.Add(value);
    for (const auto& [name, value] : _colors) hash.Add(value);
    for (const auto& [name, slot] : _textures) {
        const Texture* texture = slot.texture.get();
        hash.Add(!texture ? 0 : withPictures ? texture->Revision() : texture->Identity(), slot.scale, slot.offset);
    }
    return hash.Value();
}

void Material::Prepare() {
    for (const Asset<Texture>& texture : Textures()) texture->Prepare();
}

bool Material::IsReady() const {
    // Without textures this is true.
    return std::ranges::all_of(Textures(), [](const Asset<Texture>& texture) { return texture->IsReady(); });
}

}  // namespace Morwick
