// A libFuzzer target for the decoder that the build names in DECODER.

#include "support/stored_samples.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Morwick;
    [[maybe_unused]] static const bool registered = (Samples::Register(), true);
    try {
        DECODER::Decode({reinterpret_cast<const char*>(data), size});
    } catch (const FormatError&) {
        // The one way in which a decoder may refuse its input.
    }
    return 0;
}
