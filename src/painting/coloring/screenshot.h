#pragma once

#include <ctime>

#include "painting/camera_size.h"
#include "runtime/tween/tween.h"

namespace Morwick {
class Image;
}

namespace Morwick::Coloring {

/// Photographs the page's part of the screen, for the gallery or as the page's icon.
/// Fields: `_screenShotName`, `_folderName`, `_fileExt`, `_captureEffectImage`, `_canvasController`, `_paintingType`,
/// `_image`, `_duration`.
class ScreenShotPreparing final : public Component {
public:
    static void Describe(Type<ScreenShotPreparing>& type);

    /// With each picture for the gallery.
    static Event<const Asset<Texture>&>& OnScreenshotTaken();
    /// In pixels of a screen of this size.
    static Rect CaptureArea(Tintora::PaintingType type, Vec2 screen);

    /// Saves a picture, and flashes.
    void OnSaveScreenshotPress();
    /// Takes the picture at the end of this frame.
    void SaveScreenshot() { CaptureForGallery(); }
    /// Hides `_image` for good, and writes the end of this frame to a JPG file.
    void SaveAsColoredPage(const std::string& path) { CaptureIcon(path); }

    /// The name in the gallery of a picture taken at this local time.
    std::string FileNameAt(const std::tm& time) const;

private:
    void OnCreated() override;
    void OnEnabled() override;

    Step CaptureForGallery();
    Step CaptureIcon(std::string path);
    void Flash();

    std::string _screenShotName = "ColoringImage";
    std::string _folderName = "Pictures";
    std::string _fileExt = "jpg";
    Handle<Image> _captureEffectImage;
    Handle<Tintora::CanvasController> _canvasController;
    Tintora::PaintingType _paintingType = Tintora::PaintingType::None;
    Handle<Image> _image;
    float _duration = 0.5F;  ///< Of each half of the flash.

    Tween _captureTweener;
    Rect _screenArea;
};

}  // namespace Morwick::Coloring
