#pragma once

#include <string>

#include "runtime/graphics/pixels.h"

/// The device's photo gallery: the user's pictures folder, with a folder inside it for each album.
namespace Morwick::Gallery {

/// Encodes and writes the picture off the frame loop: as PNG when the name ends in ".png", and else as JPG. A name that
/// is taken gets a number. An album named like the pictures folder is that folder. A failure is only logged.
void Save(Pixels picture, const std::string& album, const std::string& fileName);

}  // namespace Morwick::Gallery
