#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// PNG and JPG. The pictures are rows of R, G, B, A bytes with straight alpha, bottom row first: this is the one place
/// where rows are flipped. Failures throw `std::runtime_error`. Safe to use from any thread.
namespace Morwick::ImageCodec {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Tells the format by the bytes. A file that is cut short is an error.
Image Decode(std::string_view file);

std::string EncodePng(int width, int height, std::span<const std::uint8_t> rgba);
/// Drops the alpha channel. `quality` runs from 1 to 100.
std::string EncodeJpg(int width, int height, std::span<const std::uint8_t> rgba, int quality);

}  // namespace Morwick::ImageCodec
