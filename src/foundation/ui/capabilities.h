#pragma once

#include <string>
#include <string_view>

#include "runtime/core/math.h"
#include "runtime/core/resource.h"
#include "runtime/tween/tween.h"

// Components hold these rather than a kind of widget, so that a scene can change the kind. See `adapters.h`.

namespace Morwick {

class Material;
class Sprite;
class Texture;

struct IText {
    virtual ~IText() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

struct IPicture {
    virtual ~IPicture() = default;
    virtual Asset<Sprite> GetPicture() const = 0;
    virtual void SetPicture(Asset<Sprite> picture) = 0;
};

struct IColor {
    virtual ~IColor() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

struct IMaterial {
    virtual ~IMaterial() = default;
    virtual void SetMaterial(Asset<Material> material) = 0;
};

struct ITexture {
    virtual ~ITexture() = default;
    virtual Asset<Texture> GetTexture() const = 0;
    virtual void SetTexture(Asset<Texture> texture) = 0;
};

struct IObjectActivator {
    virtual ~IObjectActivator() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

template <class T>
struct IReadOnlyValue {
    virtual ~IReadOnlyValue() = default;
    virtual T Value() const = 0;
};

/// Something that is set up once, with a value.
template <class T>
struct IConstructor {
    virtual ~IConstructor() = default;
    virtual void Init(const T& thing) = 0;
};

namespace ColorExtension {

constexpr Color SetColorAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

/// For a widget or an `IColor`.
template <class Target>
requires requires(Target& target) { target.GetColor(); }
void SetColorAlpha(Target& target, float alpha) { target.SetColor(target.GetColor().WithAlpha(alpha)); }

/// "RRGGBB", without the alpha.
std::string ColorToHex(Color32 color);
/// From "RRGGBB", without a "#". Throws `ArgumentError` for a short text and `FormatError` for other digits.
Color HexToColor(std::string_view hex);

/// The tween's target is the component behind the interface.
Tween DOColor(IColor& target, Color endValue, float duration);

}  // namespace ColorExtension

}  // namespace Morwick
