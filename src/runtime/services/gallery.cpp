/*
 * Works out the album's folder, then leaves encoding and writing to a worker.
 */
#include "runtime/services/gallery.h"

#include "platform/files.h"
#include "platform/log.h"
#include "runtime/core/workers.h"
#include "runtime/services/folders.h"

namespace Morwick::Gallery {

void Save(Pixels picture, const std::string& album, const std::string& fileName) {
    const std::string& gallery = Folders::Pictures();
    // In "/home/Pictures" the album "Pictures" gives that folder itself, and "Trips" gives
    // "/home/Pictures/Trips".
    const std::string folder = gallery.ends_with("/" + album) ? gallery : gallery + "/" + album;
    // The job owns its picture and path, since it may run after this call has returned.
    Workers::Run([picture = std::move(picture), path = folder + "/" + fileName] {
        try {
            Platform::WriteNewFile(path, path.ends_with(".png") ? picture.EncodePng() : picture.EncodeJpg());
        } catch (const Platform::FileError& error) {
            Log::Warning("The picture can't be saved in the gallery: {}", error.what());
        }
    });
}

}  // namespace Morwick::Gallery
