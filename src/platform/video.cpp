#include "platform/video.h"

#include <dlfcn.h>

#include <stdexcept>

#include "platform/files.h"

namespace Morwick::Platform {

namespace {

/// The module lies beside the program in the build folder, or where an installation puts it. It is never unloaded.
VideoModuleEntry* LoadModule() {
    const std::string beside = ProgramFolder() + "/libpimble_video.so";
    const std::string path = FileExists(beside) ? beside : ProgramFolder() + "/../lib/pimble/libpimble_video.so";
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = module ? dlsym(module, "PimbleOpenVideo") : nullptr;
    if (!entry) throw std::runtime_error(std::string("The video decoder can't be loaded: ") + dlerror());
    return reinterpret_cast<VideoModuleEntry*>(entry);
}

}  // namespace

std::shared_ptr<IVideo> OpenVideo(const std::string& source) {
    static VideoModuleEntry* const open = LoadModule();
    std::shared_ptr<IVideo> video;
    open(source, video);
    return video;
}

}  // namespace Morwick::Platform
