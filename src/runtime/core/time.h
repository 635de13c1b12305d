#pragma once

#include <cstdint>

/// The frame loop's clock. Game time follows the time scale; unscaled time doesn't.
namespace Morwick::Time {

/// The length of a frame, and of a fixed step, in seconds.
inline constexpr float FrameSeconds = 1.0F / 60;

/// Seconds of game time since the last frame; a nominal frame before the first.
float Delta();
float UnscaledDelta();
/// Seconds of game time since the app started.
double Now();
double UnscaledNow();
/// The number of frames begun.
std::int64_t Frame();

float Scale();
void SetScale(float scale);

/// Begins the next frame. For the frame loop.
void Advance(float seconds);

}  // namespace Morwick::Time
