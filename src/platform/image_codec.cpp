/*
 * Turns PNG and JPG files into RGBA pixels and back, all in memory. `Decode` picks the library by
 * the first bytes, and both encoders check the pixels' size before they touch them. Pixels are
 * held bottom row first while files store the top row first, so every path flips the rows.
 * Failures that the libraries report come out as `std::runtime_error`; for JPG they pass through a
 * jump out of the C code, which decides what may be created inside the guarded steps.
 */
#include "platform/image_codec.h"

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

// Needs <cstdio> before it.
#include <jpeglib.h>
#include <png.h>

namespace Morwick::ImageCodec {
namespace {

// Bytes for each pixel: red, green, blue and alpha.
constexpr int Channels = 4;
/// A damaged header must not make us allocate gigabytes.
constexpr unsigned LongestSide = 8192;

// Checks before it converts or multiplies, so the largest buffer is 8192 * 8192 * 4 bytes, or 256
// MB.
void Allocate(Image& image, unsigned width, unsigned height) {
    if (width == 0 || height == 0 || width > LongestSide || height > LongestSide) {
        throw std::runtime_error("The picture's size is out of range");
    }
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgba.resize(std::size_t{width} * height * Channels);
}

void RequireWhole(int width, int height, std::span<const std::uint8_t> rgba) {
    // The row arithmetic of the encoders relies on this: a picture of 2 by 3 must come with
    // exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * Channels) {
        throw std::runtime_error("The picture is empty or incomplete");
    }
}

struct Png : png_image {
    // The library refuses a structure whose version isn't set, so this comes before any call.
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    ~Png() { png_image_free(this); }

    // The library's functions answer 0 on failure and leave the reason in the structure's own
    // `message`.
    void Check(int succeeded) const {
        if (!succeeded) throw std::runtime_error(message);
    }
    /// A negative stride puts the bottom row first.
    int Stride() const { return -static_cast<int>(width) * Channels; }
};

Image DecodePng(std::string_view file) {
    Png png;
    png.Check(png_image_begin_read_from_memory(&png, file.data(), file.size()));
    // Set between the two reads: the first fills in the size and the file's own format, the second
    // converts to the format found here.
    png.format = PNG_FORMAT_RGBA;
    Image image;
    Allocate(image, png.width, png.height);
    png.Check(png_image_finish_read(&png, nullptr, image.rgba.data(), png.Stride(), nullptr));
    return image;
}

/// Turns the library's errors, and its warnings about damaged data, into exceptions.
struct JpgErrors : jpeg_error_mgr {
    JpgErrors() : jpeg_error_mgr{} {
        // Fills in the library's defaults first; the two handlers below then replace theirs.
        jpeg_std_error(this);
        // The library doesn't expect this to return, and its default ends the process.
        error_exit = [](j_common_ptr codec) {
            auto* self = static_cast<JpgErrors*>(codec->err);
            self->format_message(codec, self->text.data());
            std::longjmp(self->escape, 1);
        };
        emit_message = [](j_common_ptr codec, int level) {
            // Negative levels are warnings about damaged data, which end the work like errors.
            // Other messages are dropped.
            if (level < 0) codec->err->error_exit(codec);
        };
    }

    /// The jump skips destructors, so `work` must own nothing.
    template <class Work>
    void Guard(const Work& work) {
        // Answers 0 at first, and 1 when a handler jumps back. The exception thus starts here and
        // needn't pass through the library's C frames.
        if (setjmp(escape) != 0) throw std::runtime_error(text.data());
        work();
    }

    std::jmp_buf escape{};
    // Lives outside the guarded work, so the message is still there after the jump.
    std::array<char, JMSG_LENGTH_MAX> text{};
};

Image DecodeJpg(std::string_view file) {
    JpgErrors errors;
    // Zeroed, so that the release below finds nothing to free if creating the codec fails.
    jpeg_decompress_struct jpg{};
    jpg.err = &errors;
    const std::unique_ptr<jpeg_decompress_struct, decltype(&jpeg_destroy_decompress)> release(&jpg,
                                                                                              jpeg_destroy_decompress);
    // Outside the guarded work, so that its pixels are freed normally when `Guard` throws.
    Image image;
    errors.Guard([&] {
        jpeg_create_decompress(&jpg);
        jpeg_mem_src(&jpg, reinterpret_cast<const unsigned char*>(file.data()), file.size());
        jpeg_read_header(&jpg, TRUE);
        Allocate(image, jpg.image_width, jpg.image_height);
        // Must follow the header, whose reading sets a default, and precede the start, which fixes
        // the conversion.
        jpg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpg);
        while (jpg.output_scanline < jpg.output_height) {
            // With a height of 3, scanline 0 goes to row 2 and scanline 2 to row 0.
            JSAMPROW row =
                &image.rgba[std::size_t{jpg.output_height - 1 - jpg.output_scanline} * image.width * Channels];
            jpeg_read_scanlines(&jpg, &row, 1);
        }
        jpeg_finish_decompress(&jpg);
    });
    return image;
}

/// Collects the encoder's output in a string.
struct JpgOutput : jpeg_destination_mgr {
    JpgOutput() : jpeg_destination_mgr{} {
        init_destination = [](j_compress_ptr jpg) { Of(jpg).Grow(); };
        empty_output_buffer = [](j_compress_ptr jpg) -> boolean {
            // Called when the buffer is full, so all of `file` counts as used.
            Of(jpg).Grow();
            return TRUE;
        };
        term_destination = [](j_compress_ptr jpg) {
            // Cuts off the part of the last buffer that was never filled.
            Of(jpg).file.resize(Of(jpg).file.size() - Of(jpg).free_in_buffer);
        };
    }

    static JpgOutput& Of(j_compress_ptr jpg) { return *static_cast<JpgOutput*>(jpg->dest); }

    void Grow() {
        const std::size_t used = file.size();
        // Grows from 0 to 65,536 and then to 196,608 bytes. Resizing may move the string, so the
        // library's pointer is set anew each time.
        file.resize(used * 2 + 65536);
        next_output_byte = reinterpret_cast<JOCTET*>(&file[used]);
        free_in_buffer = file.size() - used;
    }

    std::string file;
};

}  // namespace

Image Decode(std::string_view file) {
    if (file.starts_with("\x89PNG")) return DecodePng(file);
    if (file.starts_with("\xFF\xD8")) return DecodeJpg(file);
    throw std::runtime_error("Neither a PNG nor a JPG picture");
}

std::string EncodePng(int width, int height, std::span<const std::uint8_t> rgba) {
    RequireWhole(width, height, rgba);
    Png png;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // Works out an upper bound from the size and format, which must be set by now.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    // `size` goes in as the room there is and comes back as the bytes written, to which the string
    // is then cut.
    png.Check(png_image_write_to_memory(&png, file.data(), &size, 0, rgba.data(), png.Stride(), nullptr));
    file.resize(size);
    return file;
}

std::string EncodeJpg(int width, int height, std::span<const std::uint8_t> rgba, int quality) {
    RequireWhole(width, height, rgba);
    JpgErrors errors;
    JpgOutput output;
    jpeg_compress_struct jpg{};
    jpg.err = &errors;
    const std::unique_ptr<jpeg_compress_struct, decltype(&jpeg_destroy_compress)> release(&jpg, jpeg_destroy_compress);
    errors.Guard([&] {
        jpeg_create_compress(&jpg);
        // After the creation, which clears the structure except for its error handler.
        jpg.dest = &output;
        jpg.image_width = width;
        jpg.image_height = height;
        jpg.input_components = Channels;
        // The defaults are derived from this, so it must be set before them. The file itself keeps
        // no alpha.
        jpg.in_color_space = JCS_EXT_RGBA;
        jpeg_set_defaults(&jpg);
        jpeg_set_quality(&jpg, quality, TRUE);
        // A painting is saved and restored over and over; halved colour resolution would smear it a little each time.
        if (quality > 90) jpg.comp_info[0].h_samp_factor = jpg.comp_info[0].v_samp_factor = 1;
        jpeg_start_compress(&jpg, TRUE);
        while (jpg.next_scanline < jpg.image_height) {
            const std::size_t start = std::size_t{jpg.image_height - 1 - jpg.next_scanline} * width * Channels;
            // The library's type isn't const, but it only reads the row.
            auto* row = const_cast<std::uint8_t*>(&rgba[start]);
            jpeg_write_scanlines(&jpg, &row, 1);
        }
        jpeg_finish_compress(&jpg);
    });
    // A member isn't moved from by itself on return; without the move the whole file would be
    // copied.
    return std::move(output.file);
}

}  // namespace Morwick::ImageCodec
