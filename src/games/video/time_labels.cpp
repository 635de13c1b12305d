/*
 * Writes times in milliseconds on labels as minutes and seconds. The base class finds the label
 * and shows zero at the start, and each subclass decides how its text is replaced: the current
 * time takes the whole label, the length keeps a caption above it.
 */
#include "games/video/time_labels.h"

#include "runtime/text/label.h"
#include "runtime/video/video_player.h"

namespace Morwick::Video {

std::string BaseVideoTime::Format(float milliseconds) {
    // The division drops the part of a second, so 1999 shows "00:01". Whole hours are dropped too:
    // 3723000 is 3723 seconds and shows "02:03".
    const int seconds = RoundToInt(milliseconds) / 1000;
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void BaseVideoTime::OnCreated() { _currentTimeText = Get<Label>(); }

void VideoCurrentTime::ShowTime(float milliseconds) { _currentTimeText->SetText(Format(milliseconds)); }

void VideoTimeLengthRenderer::Describe(Type<VideoTimeLengthRenderer>& type) {
    // The cast picks the overload without arguments, as the name alone would be ambiguous.
    type.Field("_mediaPlayer", &VideoTimeLengthRenderer::_mediaPlayer)
        .Method("ShowTime", static_cast<void (VideoTimeLengthRenderer::*)()>(&VideoTimeLengthRenderer::ShowTime));
}

void VideoTimeLengthRenderer::ShowTime() { ShowTime(_mediaPlayer->Duration()); }

void VideoTimeLengthRenderer::ShowTime(float milliseconds) {
    const std::string& text = _currentTimeText->Text();
    const std::size_t lineBreak = text.find('\n');
    // The break is kept with the caption, so "Length\n00:00" becomes "Length\n03:20" and repeated
    // calls don't pile up lines. The caption is a copy, made before the label's text is replaced.
    const std::string caption = lineBreak == std::string::npos ? "" : text.substr(0, lineBreak + 1);
    _currentTimeText->SetText(caption + Format(milliseconds));
}

}  // namespace Morwick::Video
