#pragma once

#include "games/framework/container_models.h"
#include "runtime/ui/canvas.h"

namespace Morwick::Books {

/// The definition of a picture book.
class BookData final : public BaseGameData {
public:
    static void Describe(Type<BookData>& type);

    const BaseGameAssetsModel* AssetsModel() const override { return &_gameModelAsset; }

private:
    ContainerAssetsModel _gameModelAsset;
};

/// Holds the template of the book itself: the `Foliant` with its pages and its narration.
class BookAsset final : public Component {
public:
    static void Describe(Type<BookAsset>& type) { type.Field("_bookTemplate", &BookAsset::_bookTemplate); }

    const Asset<Template>& BookTemplate() const { return _bookTemplate; }

private:
    Asset<Template> _bookTemplate;
};

/// The root of a book's content.
class BookContainer final : public GameAssetContainer {
public:
    static void Describe(Type<BookContainer>& type) { type.Field("_bookAsset", &BookContainer::_bookAsset); }

    const BookAsset& GetBookAsset() const { return *_bookAsset; }

private:
    Handle<BookAsset> _bookAsset;
};

/// Loads the launched book when the scene starts.
class BookAssetLoader final : public Component {
public:
    static void Describe(Type<BookAssetLoader>& type) { type.Field("_bookData", &BookAssetLoader::_bookData); }

    Event<const BookAsset&> AssetLoaded;

private:
    void OnStart() override { Load(); }

    Task<> Load();

    Asset<BookData> _bookData;  ///< For a scene that was opened without a launch.
};

/// Puts the loaded book into the scene.
class BookInstantiater final : public Component {
public:
    static void Describe(Type<BookInstantiater>& type);

private:
    void OnEnabled() override;

    Handle<BookAssetLoader> _assetLoader;
    Handle<SceneObject> _parent;
};

/// Moves a canvas to a sorting layer.
class CanvasSortingLayerSetter final : public Component {
public:
    static void Describe(Type<CanvasSortingLayerSetter>& type);

private:
    void OnCreated() override { _canvas->SetSortingLayer(_sortingLayer); }

    std::string _sortingLayer = "Default";
    Handle<Canvas> _canvas;
};

}  // namespace Morwick::Books
