#pragma once

#include "runtime/core/reflection.h"
#include "runtime/graphics/texture.h"

namespace Morwick {

/// A fragment program in GLSL ES 3.00, without the version line. It can be written in content (`fragment`) or in code.
///
/// Declared for it are `vColor` (the vertex colour times the material's `_Color`), `vUv` (after the scale and offset
/// of `_MainTex`), `vUv1` to `vUv3`, the sampler `_MainTex` and the output `fragColor`. Colours, samples and the output
/// have premultiplied alpha. Its own uniforms (`float`, `vec4`, `sampler2D`; one to a line) are the properties that
/// materials set; `vec4 <sampler>_ST` receives a texture's scale in xy and its offset in zw.
class Shader : public Resource {
public:
    static void Describe(Type<Shader>& type) { type.Field("fragment", &Shader::_fragment); }

    Shader() = default;
    explicit Shader(std::string fragment) : _fragment(std::move(fragment)) {}

    const std::string& Fragment() const { return _fragment; }
    bool Declares(std::string_view uniform) const;

protected:
    std::string _fragment;
};

/// How what is drawn meets what is there.
enum class Blend {
    Normal,
    Additive,
    Erase,    ///< Takes its alpha away from the picture.
    Replace,  ///< Overwrites, alpha included.
};

/// A shader with values for its properties, and a blend mode. Without a shader it draws `_MainTex` times the colour.
/// Every material has `_MainTex` and `_Color`; an unset texture samples white, and other unset properties are 0.
///
/// Written as `{type: Material, shader: <key>, blend: Additive, floats: {_Edge: 0.1}, vectors: {}, colors: {_Color:
/// "#FF0000"}, textures: {_TileTex: {texture: <key>, scale: [4, 4], offset: [0, 0]}}}`.
class Material final : public Resource {
public:
    static constexpr const char* MainTexture = "_MainTex";
    static constexpr const char* MainColor = "_Color";

    struct TextureSlot {
        static void Describe(Type<TextureSlot>& type);

        Asset<Texture> texture;
        Vec2 scale{1};
        Vec2 offset{0};
    };

    static void Describe(Type<Material>& type);

    Material() = default;
    explicit Material(Asset<Shader> shader, Blend blend = Blend::Normal) : _shader(std::move(shader)), _blend(blend) {}

    /// A material of its own with the same values. One from the content is shared by all who name it.
    Asset<Material> Copy() const;

    const Asset<Shader>& GetShader() const { return _shader; }
    Blend GetBlend() const { return _blend; }
    void SetBlend(Blend blend) { _blend = blend; }

    bool HasProperty(std::string_view name) const;

    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    void SetVector(const std::string& name, Vec4 value) { _vectors[name] = value; }
    /// White when unset.
    Color GetColor(const std::string& name = MainColor) const;
    void SetColor(const std::string& name, Color value) { _colors[name] = value; }

    const TextureSlot& Slot(const std::string& name) const;
    const Asset<Texture>& GetTexture(const std::string& name = MainTexture) const { return Slot(name).texture; }
    void SetTexture(const std::string& name, Asset<Texture> texture) { _textures[name].texture = std::move(texture); }
    void SetTextureScale(const std::string& name, Vec2 scale) { _textures[name].scale = scale; }
    void SetTextureOffset(const std::string& name, Vec2 offset) { _textures[name].offset = offset; }

    /// The textures that it draws with.
    std::vector<Asset<Texture>> Textures() const;
    /// A hash of all that decides how it draws, the pictures of its textures included unless `withPictures` is false.
    std::uint64_t Fingerprint(bool withPictures = true) const;

    void Prepare() override;
    bool IsReady() const override;

private:
    friend class Device;

    Asset<Shader> _shader;
    Blend _blend = Blend::Normal;
    OrderedMap<std::string, float> _floats;
    OrderedMap<std::string, Vec4> _vectors;
    OrderedMap<std::string, Color> _colors;
    OrderedMap<std::string, TextureSlot> _textures;
};

}  // namespace Morwick
