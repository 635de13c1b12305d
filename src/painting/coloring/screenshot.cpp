/*
 * Reads a fixed rectangle of the screen at the end of a frame and sends it either to the gallery
 * or to a JPG file. The rectangle is worked out once, when the component is created, and both
 * captures use it. The captures are coroutines: the calls that start them return before the
 * picture exists. A button press also runs a flash, while the icon is taken when the canvas
 * controller asks for it.
 */
#include "painting/coloring/screenshot.h"

#include <fmt/chrono.h>

#include "platform/files.h"
#include "runtime/core/screen.h"
#include "runtime/graphics/graphics.h"
#include "runtime/services/gallery.h"
#include "runtime/ui/image.h"

namespace Morwick::Coloring {
namespace {

// Serves as the key under which SignalOf finds the event; code elsewhere reaches it through
// OnScreenshotTaken.
struct ScreenshotTakenSignal : Signal<const Asset<Texture>&> {};

}  // namespace

void ScreenShotPreparing::Describe(Type<ScreenShotPreparing>& type) {
    type.Field("_screenShotName", &ScreenShotPreparing::_screenShotName)
        .Field("_folderName", &ScreenShotPreparing::_folderName)
        .Field("_fileExt", &ScreenShotPreparing::_fileExt)
        .Field("_captureEffectImage", &ScreenShotPreparing::_captureEffectImage)
        .Field("_canvasController", &ScreenShotPreparing::_canvasController)
        .Field("_paintingType", &ScreenShotPreparing::_paintingType)
        .Field("_image", &ScreenShotPreparing::_image)
        .Field("_duration", &ScreenShotPreparing::_duration)
        .Method("OnSaveScreenshotPress", &ScreenShotPreparing::OnSaveScreenshotPress)
        .Method("SaveScreenshot", &ScreenShotPreparing::SaveScreenshot);
}

Event<const Asset<Texture>&>& ScreenShotPreparing::OnScreenshotTaken() { return SignalOf<ScreenshotTakenSignal>(); }

Rect ScreenShotPreparing::CaptureArea(Tintora::PaintingType type, Vec2 screen) {
    // Other types get a square as high as the screen, centred across it: on 1920 by 1080 it starts
    // at x = 420 and is 1080 wide.
    if (type != Tintora::PaintingType::DefaultPaint) return {(screen.x - screen.y) / 2, 0, screen.y, screen.y};
    // Just the page, which fills its camera's viewport.
    const Rect viewport = Tintora::ViewportFor(type, screen);
    // The viewport is in fractions of the screen, so its corners are scaled to pixels.
    return Rect::Between(viewport.Min() * screen, viewport.Max() * screen);
}

void ScreenShotPreparing::OnCreated() { _screenArea = CaptureArea(_paintingType, Screen::Size()); }

void ScreenShotPreparing::OnEnabled() {
    ListenWhileEnabled(_canvasController->OnSaveTheIcon, &ScreenShotPreparing::SaveAsColoredPage);
}

void ScreenShotPreparing::OnSaveScreenshotPress() {
    SaveScreenshot();
    Flash();
}

std::string ScreenShotPreparing::FileNameAt(const std::tm& time) const {
    // The hour is on the twelve-hour clock, so 15:04:05 is written 03-04-05. An extension other
    // than exactly "png" becomes "jpg".
    return fmt::format("{}_{:%I-%M-%S_%d-%m-%y}.{}", _screenShotName, time, _fileExt == "png" ? "png" : "jpg");
}

Step ScreenShotPreparing::CaptureForGallery() {
    co_await EndOfFrame();
    Pixels picture = Graphics::ReadScreen(_screenArea);
    // The texture is built only if somebody listens, and before the save below moves the pixels
    // away.
    if (OnScreenshotTaken().HasListeners()) OnScreenshotTaken().Raise(std::make_shared<Texture>(picture));
    Gallery::Save(std::move(picture), _folderName, FileNameAt(fmt::localtime(std::time(nullptr))));
}

// The path is taken by value, because the coroutine still needs it after the caller's string may
// be gone.
Step ScreenShotPreparing::CaptureIcon(std::string path) {
    // Hidden before the wait, so that the frame being captured is drawn without it.
    if (_image) _image->SetEnabled(false);
    co_await EndOfFrame();
    Platform::WriteFile(path, Graphics::ReadScreen(_screenArea).EncodeJpg());
}

void ScreenShotPreparing::Flash() {
    _captureTweener.Kill();
    Image& flash = *_captureEffectImage;
    // What is left of an earlier flash would bleach this picture.
    flash.SetAlpha(0);
    flash.Object().SetActive(true);
    // The two fades run one after the other, so with a _duration of 0.5 the flash lasts one second
    // before its object is switched off.
    _captureTweener = Sequence(*this)
                          .Append(Tweens::Fade(flash, 1, _duration).SetEase(Ease::InCubic))
                          .Append(Tweens::Fade(flash, 0, _duration).SetEase(Ease::OutCubic))
                          .AppendCallback([this] { _captureEffectImage->Object().SetActive(false); });
}

}  // namespace Morwick::Coloring
