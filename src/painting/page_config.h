#pragma once

#include "games/framework/coloring_models.h"
#include "games/framework/container_models.h"
#include "games/framework/game_data.h"
#include "runtime/graphics/sprite.h"

namespace Morwick::Tintora {

/// What the canvas paints on. A page is a game definition, so it is launched like any other game.
///
/// Fields: `UniqueId`, which names the saved painting, and `startImagePath`, the key of an optional picture.
class PageConfig : public BaseGameData {
public:
    static void Describe(Type<PageConfig>& type);

    const std::string& UniqueId() const { return _uniqueId; }
    /// In world units, which are the painting's pixels.
    virtual Task<Vec2> GetSize() const = 0;
    /// What the page is cleared to in place of the background colour; none when it has none.
    virtual Asset<Texture> StartImageTexture() const;

private:
    std::string _uniqueId;
    std::string _startImagePath;
    mutable Asset<Texture> _startImageTexture;
};

/// A page that may have an outline over the painting, and a picture whose flat colours mark the areas that brushes
/// stay inside.
class AdvancedPageConfig : public PageConfig {
public:
    virtual Task<Asset<Texture>> OutlineTexture() const = 0;
    virtual Task<Asset<Texture>> RegionTexture() const = 0;
};

/// A page whose two pictures come through the cache of game models.
class BaseColoringPageConfig : public AdvancedPageConfig {
public:
    virtual const ColoringAssetsModel& GetColoringAssetsModel() const = 0;
    Task<std::shared_ptr<ColoringLoadedModel>> GetColoringLoadedModelAsync() const;

    Task<LoadedModelPtr> GetGameLoadedModelAssets() const override;
    void Release() override;
    /// That of the outline, or else of the start image, or else of the region picture.
    Task<Vec2> GetSize() const override;
    Task<Asset<Texture>> OutlineTexture() const override;
    Task<Asset<Texture>> RegionTexture() const override;

private:
    // Weak, because the cache frees a game's pictures without telling its definition.
    mutable std::weak_ptr<Texture> _outlineTexture;
    mutable std::weak_ptr<Texture> _regionTexture;
};

/// A coloring page. Field: `_coloringAssetsModel`.
class ColoringPageConfig final : public BaseColoringPageConfig {
public:
    static void Describe(Type<ColoringPageConfig>& type);

    const ColoringAssetsModel* AssetsModel() const override { return &_coloringAssetsModel; }
    const ColoringAssetsModel& GetColoringAssetsModel() const override { return _coloringAssetsModel; }

private:
    ColoringAssetsModel _coloringAssetsModel;
};

/// A coloring page of two loose files. Fields: `Icon`, and `OutlinePngPath` and `RegionPngPath` in the content folder.
class StreamingColoringPageConfig final : public AdvancedPageConfig {
public:
    static void Describe(Type<StreamingColoringPageConfig>& type);

    const Asset<Sprite>& Icon() const { return _pageIcon; }

    const BaseGameAssetsModel* AssetsModel() const override { return nullptr; }
    Task<Vec2> GetSize() const override;
    Task<Asset<Texture>> OutlineTexture() const override;
    Task<Asset<Texture>> RegionTexture() const override;

private:
    Asset<Sprite> _pageIcon;
    std::string _outlinePngPath;
    std::string _regionPngPath;
    mutable Asset<Texture> _outlineTexture;
    mutable Asset<Texture> _regionTexture;
};

/// An empty sheet. Field: `Size`.
class BlankPageConfig final : public PageConfig {
public:
    static void Describe(Type<BlankPageConfig>& type);

    const BaseGameAssetsModel* AssetsModel() const override { return nullptr; }
    Task<Vec2> GetSize() const override { return TaskFromResult(_size); }

private:
    Vec2 _size{0};
};

/// A game of glow coloring: an empty sheet and its dot pictures. Fields: `_size`, `_dotsAsset`.
class GlowColoringGameData final : public PageConfig {
public:
    static void Describe(Type<GlowColoringGameData>& type);

    const ContainerAssetsModel* AssetsModel() const override { return &_dotsAsset; }
    Task<Vec2> GetSize() const override { return TaskFromResult(_size); }

private:
    Vec2 _size{0};
    ContainerAssetsModel _dotsAsset;
};

}  // namespace Morwick::Tintora
