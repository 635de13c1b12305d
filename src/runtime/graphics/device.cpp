/*
 * Draws draw lists with OpenGL ES 3, onto the screen or into render textures, and makes the
 * programs and textures they need at their first use. `SetTarget` chooses where to draw; `Draw`
 * then loads the list's geometry, works out with `Hiders` what need not be painted, and has `Use`
 * pick a program and bind textures for a batch before drawing it. Colours are premultiplied by
 * alpha, from the packing of pixels to the blending. The bound framebuffer, scissor, colour mask
 * and stencil test are shared state, so the order in which methods change them matters.
 */
#include "runtime/graphics/device.h"

#include <GLES3/gl3.h>
// Needs the header above.
#include <GLES2/gl2ext.h>

#include <sched.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/log.h"
#include "platform/window.h"
#include "runtime/core/per_run.h"

namespace Morwick {
namespace {

// The locations must match the order in which the `Device` constructor lists the fields of
// `Vertex`. The tint is applied to the straight colour before premultiplying, so its alpha also
// scales red, green and blue.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv1;
layout(location = 4) in vec2 aUv2;
layout(location = 5) in vec2 aUv3;
uniform vec4 uView;
uniform vec4 uTint;
uniform vec4 uMapping;
out vec4 vColor;
out vec2 vUv, vUv1, vUv2, vUv3;
void main() {
    vec4 color = aColor * uTint;
    vColor = vec4(color.rgb * color.a, color.a);
    vUv = aUv * uMapping.xy + uMapping.zw;
    vUv1 = aUv1;
    vUv2 = aUv2;
    vUv3 = aUv3;
    gl_Position = vec4((aPosition - uView.xy) * uView.zw, 0.0, 1.0);
})";

// Goes before every fragment source, which therefore must not declare these names again. The
// `#line` at its end makes the line numbers in compile errors count from the start of the fragment
// that follows.
constexpr const char* FragmentPrelude = R"(#version 300 es
precision highp float;
precision highp sampler2D;
in vec4 vColor;
in vec2 vUv, vUv1, vUv2, vUv3;
uniform sampler2D _MainTex;
out vec4 fragColor;
#line 1
)";

const std::string FlatFragment = "void main() { fragColor = vColor; }";
// Leaves out the multiplication by the vertex colour, so `Use` picks it only where neither the
// batch nor its material tints.
const std::string CopyFragment = "void main() { fragColor = texture(_MainTex, vUv); }";
const std::string TintFragment = "void main() { fragColor = texture(_MainTex, vUv) * vColor; }";
// With this bias the nearest mipmap is never one that would have to be enlarged, so nothing blurs.
const std::string ShrinkFragment = "void main() { fragColor = texture(_MainTex, vUv, -0.5) * vColor; }";
// Discarding keeps the stencil as it was wherever the picture is less than half opaque, so a mask
// takes the picture's shape. The colour written doesn't matter, since `SetStencil` turns colour
// writes off for masks.
const std::string MaskFragment = "void main() { if (texture(_MainTex, vUv).a < 0.5) discard; fragColor = vec4(0); }";

struct TextureMemory {
    // Shared, so that a holder of the pointer can still subtract its bytes after this object is
    // gone.
    std::shared_ptr<std::size_t> bytes = std::make_shared<std::size_t>();
};

struct ProgramsMade {
    int count = 0;
};

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A failure is only logged here. The program then doesn't link either, and that is what keeps
    // it from being used.
    if (!compiled) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("A shader doesn't compile: {}", message.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives as long as the program that it is attached to.
    glDeleteShader(shader);
}

/// A picture with halvings that has no more texels than this gets mipmaps as well.
constexpr int MostTexelsWithMipmaps = 256 * 256;

/// Pixels on each side that something opaque must hide of a part for what is beneath it to be drawn only around it.
constexpr float MostlyHidden = 64;

/// On fewer cores than this, one thread copies a picture into another more quickly than the software rasterizer draws
/// it on all of them; on more, drawing it is as quick, and the copy would hold up the rest of the frame's drawing. On
/// more, draws are not shaped for its fast path either: waking all its threads again within a frame costs more than
/// that saves.
constexpr int ManyCores = 8;

/// Those that the process may run on, or as many as the software rasterizer is told to draw with, if fewer.
int DrawingCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // When the affinity can't be read, the hardware's count stands in. That may be 0 when unknown,
    // hence the lower bound of 1 at the end.
    int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set)
                                                            : static_cast<int>(std::thread::hardware_concurrency());
    // The variable can lower the count but not raise it: 16 cores with a value of 4 give 4, and
    // with 32 still 16. Zero or text that is no number counts as 1.
    if (const char* threads = std::getenv("LP_NUM_THREADS")) cores = std::min(cores, std::max(1, std::atoi(threads)));
    return std::max(1, cores);
}

void SetArea(Rect area) {
    const Vec2i origin(area.Min());
    const Vec2i size(area.Size());
    glViewport(origin.x, origin.y, size.x, size.y);
}

void SetBlend(const DrawList::Batch& batch) {
    // Sources are premultiplied, so their factor is one, not their alpha. Half-transparent red,
    // (0.5, 0, 0, 0.5), over opaque blue gives (0.5, 0, 0.5, 1). Erasing adds nothing and only
    // scales down what is there.
    const Blend blend = batch.material ? batch.material->GetBlend() : Blend::Normal;
    if (batch.opaque || blend == Blend::Replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(blend == Blend::Erase ? GL_ZERO : GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

bool ShapesMask(DrawList::Stencil stencil) {
    return stencil == DrawList::Stencil::Raise || stencil == DrawList::Stencil::Lower;
}

void SetStencil(DrawList::Stencil stencil, int level) {
    using enum DrawList::Stencil;
    // Masks change the stencil alone. The colour mask also holds for `glClear`, so it has to be
    // restored before anything is cleared.
    const GLboolean paints = ShapesMask(stencil) ? GL_FALSE : GL_TRUE;
    glColorMask(paints, paints, paints, paints);
    if (stencil == Ignore) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    // Only pixels at exactly this level pass, which is how masks nest. A mask raised at level 0
    // leaves 1 where it covers; its contents are drawn at level 1, where a mask inside it raises
    // to 2. Lowering must name the level that the raising led to.
    glStencilFunc(GL_EQUAL, level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, stencil == Raise ? GL_INCR : stencil == Lower ? GL_DECR : GL_KEEP);
}

void SetMapping(GLint location, const Material::TextureSlot& slot) {
    glUniform4f(location, slot.scale.x, slot.scale.y, slot.offset.x, slot.offset.y);
}

/// Sets how the bound texture wraps, is sampled and swizzled, and gives the format of its pixels.
GLint Describe(const TextureOptions& options, bool hasBgra, bool swapsRedAndBlue, GLint filter) {
    const GLint wrap = options.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // One byte a pixel is stored as red and read back in all four channels, which is white
    // premultiplied by that alpha.
    if (options.alphaOnly) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        return GL_RED;
    }
    // The pixels were packed as B, G, R, A but the device takes them for R, G, B, A, so the two
    // channels are exchanged back when sampled.
    if (swapsRedAndBlue) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    }
    return hasBgra ? GL_BGRA_EXT : GL_RGBA;
}

}  // namespace

GpuTexture::~GpuTexture() {
    // OpenGL ignores the name 0, so the unused first halving, and a framebuffer or stencil that
    // was never made, need no test. The context must still be current here.
    glDeleteTextures(static_cast<GLsizei>(halvings.size()), halvings.data());
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteTextures(1, &name);
    *total -= bytes;
}

// Gives the most indices that one draw call should have for this fragment, or 0 for no limit. The
// more varyings the fragment reads, the shorter the run. A limit is a multiple of six, so it falls
// between pairs of triangles, and a rectangle made of two stays in one call.
std::uint32_t Device::LongestSoftwareDraw(std::string_view fragment) {
    const auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::uint32_t read = 0;
    for (const std::string_view varying : {"vColor", "vUv", "vUv1", "vUv2", "vUv3"}) {
        for (std::size_t at = fragment.find(varying); at != std::string_view::npos;
             at = fragment.find(varying, at + 1)) {
            const std::size_t after = at + varying.size();
            // Whole names only: without this test `vUv` would also be found in `vUv1`.
            if ((at == 0 || !isNamePart(fragment[at - 1])) &&
                (after == fragment.size() || !isNamePart(fragment[after]))) {
                ++read;
                break;
            }
        }
    }
    // A vertex takes one value besides those read. With none read, 4096 / 16 = 256, cut to whole
    // triangles is 255, an odd number of triangles, so the answer is 252. With one read, 4096 / 32
    // = 128 is cut to 126, which already is a multiple of six, so the answer is 0.
    constexpr std::uint32_t RunBytes = 4096, ValueBytes = 16, MostVertices = 1024;
    std::uint32_t run = std::min(MostVertices, RunBytes / (ValueBytes * (1 + read)));
    run -= run % 3;
    return run % 6 == 0 ? 0 : run - 3;
}

// A linked program with the places of its uniforms. One that didn't link is kept too, with
// `linked` at zero, so `ProgramFor` doesn't compile it again and `Use` refuses it each time.
struct Device::Program {
    struct Property {
        std::string name;
        GLenum type;
        GLint location;
    };

    explicit Program(const std::string& fragment) {
        AttachShader(name, GL_VERTEX_SHADER, VertexSource);
        AttachShader(name, GL_FRAGMENT_SHADER, FragmentPrelude + fragment);
        glLinkProgram(name);
        glGetProgramiv(name, GL_LINK_STATUS, &linked);
        if (!linked) {
            Log::Error("This shader can't be used: {}", fragment);
            return;
        }
        // Counted on the fragment without the prelude, whose declarations name all the varyings.
        longestDraw = LongestSoftwareDraw(fragment);
        GLint count = 0;
        glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
        for (GLint index = 0; index < count; ++index) AddUniform(index);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    // Sorts a uniform into those that `Use` sets for every batch and those that `SetProperties`
    // looks up in the material. Only uniforms that take part in the linked program are listed.
    void AddUniform(GLint index) {
        std::array<char, 128> text{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, index, text.size(), nullptr, &size, &type, text.data());
        const std::string uniform = text.data();
        const GLint location = glGetUniformLocation(name, text.data());
        if (uniform == "uView") {
            view = location;
        } else if (uniform == "uTint") {
            tint = location;
        } else if (uniform == "uMapping") {
            mapping = location;
        } else if (uniform != Material::MainTexture) {
            // The main texture's sampler is left out because nothing has to set it: samplers start
            // at unit 0, where `Use` binds the batch's texture.
            properties.push_back({uniform, type, location});
        }
    }

    GLuint name = glCreateProgram();
    GLint linked = 0;
    std::uint32_t longestDraw = 0;
    // A uniform that the program doesn't use stays at -1, which `glUniform` calls silently ignore.
    // That is the case of `uTint` when the fragment doesn't read `vColor`.
    GLint view = -1, tint = -1, mapping = -1;
    std::vector<Property> properties;
};

namespace {

/// Rounds channel × alpha / 255 without dividing.
std::uint8_t Times(unsigned channel, unsigned alpha) {
    // For 200 × 128 the product is 25728 with the added half; adding its own upper part, 100,
    // gives 25828, and shifting gives 100, as 25600 / 255 = 100.39 rounds to. 255 × 255 gives
    // exactly 255.
    const unsigned product = channel * alpha + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

/// Premultiplies one R, G, B, A pixel with straight alpha and swaps its red and blue.
void PackPixel(const std::uint8_t* from, std::uint8_t* to) {
    // All four bytes are read before the first is written, since `from` and `to` are the same
    // place when packing in place.
    const unsigned alpha = from[3];
    const std::uint8_t red = from[0], green = from[1], blue = from[2];
    if (alpha == 255) {
        to[0] = blue, to[1] = green, to[2] = red;
    } else if (alpha == 0) {
        to[0] = to[1] = to[2] = 0;
    } else {
        to[0] = Times(blue, alpha), to[1] = Times(green, alpha), to[2] = Times(red, alpha);
    }
    to[3] = static_cast<std::uint8_t>(alpha);
}

/// Turns R, G, B, A bytes with straight alpha into the device's format, from one place to another or where they are.
/// Most pixels of a picture are opaque, and a run of opaque ones only has its red and blue swapped, several at a time:
/// a video's picture is packed in each of its frames.
void PackPixels(std::span<const std::uint8_t> from, std::uint8_t* to) {
    constexpr std::size_t Run = 8;
    // Alpha is the highest byte of a little-endian word, so the AND of a run shows whether all its
    // pixels are opaque. The swap below turns the bytes 10, 20, 30, FF, the word FF302010, into
    // FF102030, the bytes 30, 20, 10, FF.
    constexpr std::uint32_t Opaque = 0xFF000000U;
    std::size_t index = 0;
    for (; index + 4 * Run <= from.size(); index += 4 * Run) {
        // Copied in and out with `memcpy`, because the bytes needn't be aligned for words.
        std::array<std::uint32_t, Run> run{};
        std::memcpy(run.data(), from.data() + index, sizeof(run));
        std::uint32_t all = Opaque;
        for (const std::uint32_t pixel : run) all &= pixel;
        if ((all & Opaque) != Opaque) {
            // A single pixel that isn't opaque sends its whole run of eight this way.
            for (std::size_t pixel = 0; pixel < Run; ++pixel)
                PackPixel(&from[index + 4 * pixel], to + index + 4 * pixel);
            continue;
        }
        // In memory R, G, B, A: red is the lowest byte of the word, blue the third.
        for (std::uint32_t& pixel : run)
            pixel = (pixel & 0xFF00FF00U) | ((pixel >> 16) & 0xFFU) | ((pixel & 0xFFU) << 16);
        std::memcpy(to + index, run.data(), sizeof(run));
    }
    // The last pixels, fewer than a run of eight.
    for (; index + 4 <= from.size(); index += 4) PackPixel(&from[index], to + index);
}

/// Of the pixels into `bytes`, which keep what they can hold.
void PackInto(std::span<const Color32> pixels, bool alphaOnly, std::vector<std::uint8_t>& bytes) {
    // Relies on `Color32` being four bytes in the order R, G, B, A.
    const std::span<const std::uint8_t> from(reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes());
    if (alphaOnly) {
        bytes.resize(pixels.size());
        for (std::size_t index = 0; index < pixels.size(); ++index) bytes[index] = pixels[index].a;
        return;
    }
    bytes.resize(from.size());
    PackPixels(from, bytes.data());
}

void PackInPlace(std::vector<std::uint8_t>& bytes, bool alphaOnly) {
    if (!alphaOnly) return PackPixels(bytes, bytes.data());
    const std::size_t count = bytes.size() / 4;
    // Going forwards is what makes this work in place: the byte written, at `index`, is never
    // beyond the one read, at 4 × `index` + 3, so no alpha is overwritten before it is read.
    for (std::size_t index = 0; index < count; ++index) bytes[index] = bytes[4 * index + 3];
    bytes.resize(count);
}

}  // namespace

std::vector<std::uint8_t> Device::Pack(std::span<const Color32> pixels, bool alphaOnly) {
    std::vector<std::uint8_t> bytes;
    PackInto(pixels, alphaOnly, bytes);
    return bytes;
}

// Returns the packed picture first and, with mipmaps wanted, its halvings down to one pixel: 5 × 2
// is followed by 2 × 1 and 1 × 1. `Allocate` repeats the same halving of sizes, so the two must
// stay in step.
std::vector<std::vector<std::uint8_t>> Device::PackLevels(Pixels pixels, const TextureOptions& options) {
    std::vector<std::vector<std::uint8_t>> levels;
    // Taken before the next line moves the pixels out.
    const Vec2i picture = pixels.Size();
    levels.push_back(std::move(pixels).Release());
    PackInPlace(levels.back(), options.alphaOnly);
    if (!options.mipmaps) return levels;
    const std::size_t channels = options.alphaOnly ? 1 : 4;
    Vec2i size = picture;
    while (size.x > 1 || size.y > 1) {
        // Valid only until the new level is pushed, which may move the vectors; it is fetched
        // again in each round.
        const std::vector<std::uint8_t>& above = levels.back();
        const Vec2i next(std::max(1, size.x / 2), std::max(1, size.y / 2));
        std::vector<std::uint8_t> level(static_cast<std::size_t>(next.x) * next.y * channels);
        // Each pixel is the mean of the two by two above it; an odd last row or column is left out, as the device
        // would leave it.
        const std::size_t stride = static_cast<std::size_t>(size.x) * channels;
        // Along a side that is already one pixel long the neighbour is the pixel itself, counted
        // twice, so nothing is read out of bounds and the mean stays right.
        const std::size_t right = size.x > 1 ? channels : 0, down = size.y > 1 ? stride : 0;
        std::uint8_t* out = level.data();
        for (int y = 0; y < next.y; ++y) {
            const std::uint8_t* row = above.data() + static_cast<std::size_t>(y) * 2 * stride;
            for (int x = 0; x < next.x; ++x) {
                const std::uint8_t* in = row + static_cast<std::size_t>(x) * 2 * channels;
                // Channels can be averaged one by one because they are premultiplied: a
                // transparent pixel adds no colour. The 2 rounds to nearest, so 0, 0, 255, 255
                // gives 128.
                for (std::size_t c = 0; c < channels; ++c) {
                    *out++ = static_cast<std::uint8_t>(
                        (in[c] + in[c + right] + in[c + down] + in[c + down + right] + 2) / 4);
                }
            }
        }
        levels.push_back(std::move(level));
        size = next;
    }
    return levels;
}

// Finds the smallest rectangle around all pixels whose alpha isn't zero, in fractions of the
// picture. In a picture of 4 × 4 with only pixels (1, 1) and (2, 1) visible, it runs from (0.25,
// 0.25) to (0.75, 0.5).
Rect Device::VisibleUv(std::span<const std::uint8_t> packed, Vec2i size, bool alphaOnly) {
    const std::size_t channels = alphaOnly ? 1 : 4, alpha = channels - 1;
    // Starts inside out, so the first visible row sets both corners, and a picture with none is
    // recognised below by `min` still being beyond `max`.
    Vec2i min = size, max{0};
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* row = packed.data() + static_cast<std::size_t>(y) * size.x * channels;
        int first = 0;
        while (first < size.x && row[first * channels + alpha] == 0) ++first;
        if (first == size.x) continue;
        // Needs no bound: this row has a visible pixel at `first`, where the search ends at the
        // latest.
        int last = size.x - 1;
        while (row[last * channels + alpha] == 0) --last;
        min = glm::min(min, Vec2i(first, y));
        max = glm::max(max, Vec2i(last + 1, y + 1));
    }
    if (min.x >= max.x) return {};
    return Rect::Between(Vec2(min) / Vec2(size), Vec2(max) / Vec2(size));
}

std::size_t Device::TextureBytes() { return *PerRun<TextureMemory>().bytes; }

int Device::ProgramCount() { return PerRun<ProgramsMade>().count; }

// Sets up state that the drawing code relies on from then on: one vertex array with its two
// buffers stays bound, and `Draw` only refills them. `_white` stands in wherever a batch or a
// material has no texture.
Device::Device() : _white(Pixels({1, 1}, Color32{255, 255, 255, 255})) {
    Platform::RequireGlContext();
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    _hasBgra = extensions.find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
    _copiesPictures = DrawingCores() < ManyCores;
    // Where this is false, draw calls aren't split and `CutBefore` does nothing.
    _shapesDraws =
        _copiesPictures && std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).find("llvmpipe") !=
                               std::string_view::npos;
    glDisable(GL_DITHER);
    // Packed rows follow each other without padding. With the default of 4, the rows of a one-byte
    // picture 5 pixels wide would be read as 8 bytes each.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    glGenVertexArrays(1, &_vertexArray);
    // Must be bound before the index buffer, whose binding is part of the vertex array's state, as
    // are the attributes set below.
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    GLuint location = 0;
    // The position in this list is the attribute's location in `VertexSource`. Colours are four
    // bytes, normalised to between 0 and 1; the others are two floats.
    for (const std::size_t offset : {offsetof(Vertex, position), offsetof(Vertex, color), offsetof(Vertex, uv),
                                     offsetof(Vertex, uv1), offsetof(Vertex, uv2), offsetof(Vertex, uv3)}) {
        const bool isColor = offset == offsetof(Vertex, color);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, isColor ? 4 : 2, isColor ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              isColor ? GL_TRUE : GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    }
}

Device::~Device() {
    // A program in use would only be marked for deletion, so it is released before the members,
    // the programs among them, are destroyed.
    glUseProgram(0);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

// Must come before drawing into a texture, and again after anything that leaves another
// framebuffer bound, as `Read` does. A null target is the screen, for which no stencil is managed
// here.
void Device::SetTarget(RenderTexture* target, bool withStencil, std::optional<Damage::Box> changing) {
    // Forgotten first, so that `AttachStencil` can't put the last target's stencil on this one.
    _stencil = 0;
    _stencilAttached = false;
    _target = target;
    if (!target) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Its first use clears all of it.
    if (!target->_gpu) changing.reset();
    BindFramebuffer(*target);
    target->Touch(changing);
    GpuTexture& gpu = *target->_gpu;
    // What is drawn next makes the smaller levels stale; `Bind` makes them again if they are
    // needed.
    gpu.hasMipmaps = false;
    // Made when first asked for and then kept with the texture, since later frames are likely to
    // need it again.
    if (withStencil && !gpu.stencil) {
        glGenRenderbuffers(1, &gpu.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target->Width(), target->Height());
    }
    if (!gpu.stencil) return;
    // One left attached from an earlier use is detached when this use needs none.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, withStencil ? gpu.stencil : 0);
    if (!withStencil) return;
    // Only once it is attached, or the clear would miss it. Masks then start from level 0.
    glClear(GL_STENCIL_BUFFER_BIT);
    _stencil = gpu.stencil;
    _stencilAttached = true;
}

// Detached for batches outside every mask, so that these can take the rasterizer's fast path. The
// levels live in the renderbuffer and are still there when it is attached again.
void Device::AttachStencil(bool attached) {
    if (!_stencil || attached == _stencilAttached) return;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, attached ? _stencil : 0);
    _stencilAttached = attached;
}

void Device::Clear(Rect area, Color color) {
    const Vec2i origin(area.Min());
    const Vec2i size(area.Size());
    // A clear ignores the viewport, so only the scissor confines it to the area.
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, size.x, size.y);
    // Premultiplied like everything drawn: white with alpha 0.5 is stored as 0.5 in all four
    // channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

namespace {

/// Below `hidden`, above it, and on either side of it, within `part`.
std::array<Rect, 4> Around(Rect part, Rect hidden) {
    // The four don't overlap, so nothing translucent is blended twice. Around (20, 30)–(80, 90) in
    // (0, 0)–(100, 100) they are (0, 0)–(100, 30), (0, 90)–(100, 100), (0, 30)–(20, 90) and (80,
    // 30)–(100, 90). Some may be empty, which callers check.
    return {Rect::Between(part.Min(), {part.Max().x, hidden.y}), Rect::Between({part.x, hidden.Max().y}, part.Max()),
            Rect::Between({part.x, hidden.y}, {hidden.x, hidden.Max().y}),
            Rect::Between({hidden.Max().x, hidden.y}, {part.Max().x, hidden.Max().y})};
}

}  // namespace

Device::Hiders Device::HidersIn(const DrawList& list, Rect area, std::size_t firstBatch, std::size_t endBatch,
                                Undecoded undecoded) {
    // Both ends are cut to the list, so an end beyond it means up to the last batch. Indices in
    // the result count from `first`, not from the list's start, and its span needs the list to
    // stay alive and unchanged.
    const std::size_t end = std::min(endBatch, list.Batches().size()), first = std::min(firstBatch, end);
    return {area, list.View(), area.Size() / list.View().Size(), std::span(list.Batches()).subspan(first, end - first),
            [this, undecoded](const DrawList::Batch& batch) { return CanDraw(batch, undecoded); }};
}

// What lies beneath the last thing that hides all of a part need not be drawn there. Such a thing is outside every
// mask, so each mask beneath it is raised and lowered again before it, and the stencil comes out as it was.
std::optional<std::size_t> Device::Hiders::AllOf(Rect part) const {
    // From the top down, since the last such batch leaves the least to draw. `canDraw` is asked
    // last because it may upload a texture; a picture that can't be drawn yet must not hide
    // anything.
    for (std::size_t index = batches.size(); index-- > 0;) {
        const DrawList::Batch& batch = batches[index];
        const Vec2 min = Pixel(batch.hides.Min()), max = Pixel(batch.hides.Max());
        if (min.x <= part.x && min.y <= part.y && max.x >= part.Max().x && max.y >= part.Max().y && canDraw(batch)) {
            return index;
        }
    }
    return std::nullopt;
}

// The largest needn't be the best: a card hides more than the picture on it, but the picture hides the card too.
std::optional<Device::Hiders::Cover> Device::Hiders::BestCover(Rect part, std::size_t first, bool overAll) const {
    std::optional<Cover> cover;
    for (std::size_t index = first; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        // Rounded inwards, so only pixels hidden entirely count: from 10.4 to 99.7 leaves 11 to
        // 99, which is 88 and wide enough. Where the batch misses the part the size is negative,
        // and it is rejected below.
        const Vec2 min = glm::max(glm::ceil(Pixel(batch.hides.Min())), part.Min());
        const Vec2 max = glm::min(glm::floor(Pixel(batch.hides.Max())), part.Max());
        const Vec2 size = max - min;
        // Only a plain picture or colour: a painting is held in a picture of its own, and a material may do more.
        if (size.x < MostlyHidden || size.y < MostlyHidden || batch.material ||
            dynamic_cast<const RenderTexture*>(batch.texture.get())) {
            continue;
        }
        // With `overAll` everything beneath the list is spared, so the area itself counts.
        // Otherwise it is the sum of what the earlier batches would have painted there, and pixels
        // under two of them count twice.
        float saved = overAll ? size.x * size.y : 0;
        for (std::size_t below = first; below < index && !overAll; ++below) {
            const Vec2 low = Pixel(batches[below].bounds.Min()), high = Pixel(batches[below].bounds.Max());
            const Vec2 overlap = glm::max(glm::min(high, max) - glm::max(low, min), Vec2(0));
            saved += overlap.x * overlap.y;
        }
        // `canDraw` is asked only of a batch that would win. On a tie the earlier one stays.
        if ((!cover || saved > cover->saved) && canDraw(batch)) cover = Cover{index, Rect::Between(min, max), saved};
    }
    return cover;
}

// Gives what remains of `parts` once the pixels that these batches hide are taken out, so that
// whatever is drawn beneath the list can be limited to it. A part may vanish, stay whole or become
// up to four rectangles, since only one cover is cut out of it.
std::vector<Rect> Device::Uncovered(const DrawList& list, Rect area, std::span<const Rect> parts,
                                    std::size_t firstBatch, std::size_t endBatch, Undecoded undecoded) {
    const Hiders hiders = HidersIn(list, area, firstBatch, endBatch, undecoded);
    std::vector<Rect> uncovered;
    for (const Rect& part : parts) {
        if (hiders.AllOf(part)) continue;
        const std::optional<Hiders::Cover> cover = hiders.BestCover(part, 0, true);
        if (!cover) {
            uncovered.push_back(part);
            continue;
        }
        for (const Rect& rect : Around(part, cover->pixels)) {
            if (rect.width > 0 && rect.height > 0) uncovered.push_back(rect);
        }
    }
    return uncovered;
}

// Draws the batches in order, in each of `parts` or, without any, in the whole area. The target
// must have been set before. A batch that `Use` refuses is left out and the rest still drawn.
void Device::Draw(const DrawList& list, Rect area, Undecoded undecoded, std::span<const Rect> parts,
                  std::size_t firstBatch, std::size_t endBatch) {
    const Mesh& mesh = list.Geometry();
    if (mesh.triangles.empty()) return;
    SetArea(area);
    // The geometry of the whole list is loaded once; each batch is a range of its indices, so
    // drawing in several parts loads nothing again.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(mesh.vertices).size_bytes()), mesh.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(mesh.triangles).size_bytes()),
                 mesh.triangles.data(), GL_STREAM_DRAW);
    const Rect view = list.View();
    const Vec2 scale = area.Size() / view.Size();
    const auto shows = [&](const DrawList::Batch& batch, Rect part) {
        const Vec2 min = area.Min() + (batch.bounds.Min() - view.Min()) * scale;
        const Vec2 max = area.Min() + (batch.bounds.Max() - view.Min()) * scale;
        // A pixel's worth of margin, for rounding; what is no number is drawn.
        return !(max.x + 1 <= part.x || min.x - 1 >= part.Max().x || max.y + 1 <= part.y || min.y - 1 >= part.Max().y);
    };
    const Hiders hiders = HidersIn(list, area, firstBatch, endBatch, undecoded);
    const std::span<const DrawList::Batch> batches = hiders.batches;
    const auto scissor = [](Rect rect) {
        glScissor(static_cast<GLint>(rect.x), static_cast<GLint>(rect.y), static_cast<GLsizei>(rect.width),
                  static_cast<GLsizei>(rect.height));
    };
    const Rect whole = area;
    for (const Rect part : parts.empty() ? std::span(&whole, 1) : parts) {
        glEnable(GL_SCISSOR_TEST);
        scissor(part);
        // When something hides the whole part, drawing starts with it and skips all beneath.
        const std::size_t first = parts.empty() ? 0 : hiders.AllOf(part).value_or(0);
        const std::optional<Hiders::Cover> cover = hiders.BestCover(part, first);
        Run run;
        std::array<Rect, 4> around{};
        if (cover) around = Around(part, cover->pixels);
        for (std::size_t index = first; index < batches.size(); ++index) {
            const DrawList::Batch& batch = batches[index];
            if (!parts.empty() && !shows(batch, part)) continue;
            // Comes before the blend and stencil are set, because binding a render texture for the
            // first time clears it and resets the stencil state.
            if (!Use(batch, view, undecoded)) continue;
            SetBlend(batch);
            AttachStencil(batch.stencil != DrawList::Stencil::Ignore);
            SetStencil(batch.stencil, batch.stencilLevel);
            CutBefore(hiders, index, part, run);
            const auto draw = [&] {
                // `Use` has just set the limit for this batch's program. With a limit of 252, 600
                // indices are drawn as 252, 252 and 96, in the same order as in one call.
                const std::uint32_t most = _longestDraw != 0 ? _longestDraw : batch.indexCount;
                for (std::uint32_t done = 0; done < batch.indexCount; done += most) {
                    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(std::min(most, batch.indexCount - done)),
                                   GL_UNSIGNED_INT,
                                   reinterpret_cast<const void*>((batch.firstIndex + done) * sizeof(std::uint32_t)));
                }
            };
            // The cover and all above it are drawn in the whole part; what lies beneath it only in
            // the rectangles around it. Masks beneath are raised and lowered in the same
            // rectangles, so their levels still match.
            if (!cover || index >= cover->batch) {
                draw();
                continue;
            }
            for (const Rect& rect : around) {
                if (rect.width <= 0 || rect.height <= 0 || !shows(batch, rect)) continue;
                scissor(rect);
                draw();
            }
            scissor(part);
        }
    }
    // The scissor would also cut later clears and copies, and a colour mask left off by a mask
    // would stop them from writing.
    glDisable(GL_SCISSOR_TEST);
    SetStencil(DrawList::Stencil::Ignore, 0);
}

// Separates large rectangles from other triangles with a flush, so that the rasterizer starts on
// them apart. `run` holds what was drawn in this part since the last change between the two kinds.
void Device::CutBefore(const Hiders& hiders, std::size_t index, Rect part, Run& run) const {
    const DrawList::Batch& batch = hiders.batches[index];
    // With a stencil buffer attached, nothing is drawn on the fast path.
    if (!_shapesDraws || batch.stencil != DrawList::Stencil::Ignore) return;
    // Below this share of the part in rectangles, starting the rasterizer on what is drawn so far costs more than it
    // saves.
    constexpr float WorthCutting = 1.0F / 16;
    // In a part of 1600 × 900 this is 90000 pixels: a picture of 400 × 200 isn't worth a cut, one
    // of 400 × 300 is.
    const float worth = WorthCutting * part.width * part.height;
    const auto pixels = [&](const DrawList::Batch& drawn) {
        const Vec2 min = glm::max(hiders.Pixel(drawn.bounds.Min()), part.Min());
        const Vec2 max = glm::min(hiders.Pixel(drawn.bounds.Max()), part.Max());
        return std::max(0.0F, max.x - min.x) * std::max(0.0F, max.y - min.y);
    };
    if (!batch.rectangles && !run.amongTriangles) {
        // The rectangles so far are sent off before the first other triangle joins them.
        if (run.rectangles >= worth) glFlush();
        run = {.amongTriangles = true};
    } else if (batch.rectangles && run.amongTriangles) {
        // What follows, up to the next batch of other triangles.
        float ahead = 0;
        for (std::size_t next = index; next < hiders.batches.size() && hiders.batches[next].rectangles; ++next) {
            ahead += pixels(hiders.batches[next]);
        }
        if (ahead >= worth) glFlush();
        run = {};
    }
    // Overlapping rectangles count each time, since each is painted.
    if (batch.rectangles) run.rectangles += pixels(batch);
}

void Device::Copy(const RenderTexture& source, RenderTexture& target) {
    BindFramebuffer(source);
    // Remembered because `SetTarget` binds the target for reading as well as for drawing.
    const unsigned from = source._gpu->framebuffer;
    SetTarget(&target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, target.Width(), target.Height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Reading and drawing both go back to the target, which stays the current one.
    glBindFramebuffer(GL_FRAMEBUFFER, target._gpu->framebuffer);
}

// Puts `source`, whose bottom left belongs at that of `area`, into the current target within
// `parts`. The screen, and a machine with many cores, get it drawn as a rectangle; otherwise its
// pixels are copied.
void Device::CopyInto(const Asset<RenderTexture>& source, Rect area, std::span<const Rect> parts) {
    if (!_target || !_copiesPictures) {
        DrawList copy;
        copy.Begin(area, area.Size());
        copy.AddQuad(MakeQuad(area), source);
        return Draw(copy, area, Undecoded::Wait, parts);
    }
    // Binds the source for both uses; the next line takes only the drawing side back, so reads
    // still come from the source.
    BindFramebuffer(*source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _target->_gpu->framebuffer);
    // Unscissored, a copy of whole pixels between pictures of one kind is done as it is, not drawn.
    glDisable(GL_SCISSOR_TEST);
    const Vec2i origin(area.Min());
    for (const Rect& part : parts) {
        const Vec2i min(glm::round(part.Min())), max(glm::round(part.Max()));
        // Source and target rectangles have the same size, so nothing is scaled. With the area at
        // (100, 50), the part (120, 60)–(140, 80) comes from (20, 10)–(40, 30).
        glBlitFramebuffer(min.x - origin.x, min.y - origin.y, max.x - origin.x, max.y - origin.y, min.x, min.y, max.x,
                          max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _target->_gpu->framebuffer);
}

// Not a mere question: it uploads the texture, and with `Undecoded::Wait` waits for its decoding.
// A batch without a texture can always be drawn.
bool Device::CanDraw(const DrawList::Batch& batch, Undecoded undecoded) {
    return !batch.texture || Upload(*batch.texture, undecoded);
}

Pixels Device::Read(const RenderTexture& source, Vec2i origin, Vec2i size) {
    Pixels pixels(size);
    if (pixels.IsEmpty()) return pixels;
    // The source is bound from here on, and the old target's stencil must not be attached to it.
    // `SetTarget` has to be called before drawing goes on.
    _stencil = 0;
    BindFramebuffer(source);
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.All().data());
    return pixels;
}

void Device::Finish() { glFinish(); }

// Programs are kept by the text of their fragment, so materials with equal sources share one, and
// a text that failed isn't tried again.
Device::Program& Device::ProgramFor(const std::string& fragment) {
    auto& program = _programs[fragment];
    if (!program) {
        program = std::make_unique<Program>(fragment);
        ++PerRun<ProgramsMade>().count;
    }
    return *program;
}

bool Device::Use(const DrawList::Batch& batch, Rect view, Undecoded undecoded) {
    const Material* material = batch.material.get();
    const Shader* shader = material ? material->GetShader().get() : nullptr;
    const Color tint = material ? material->GetColor() : Color::White;
    // The first that applies wins. A mask comes before even the material's own shader, since only
    // its shape counts.
    const Program& program = ProgramFor(ShapesMask(batch.stencil)                     ? MaskFragment
                                        : shader                                      ? shader->Fragment()
                                        : !batch.texture                              ? FlatFragment
                                        : batch.level == DrawList::Batch::MixedLevels ? ShrinkFragment
                                        : batch.tinted || tint != Color::White        ? TintFragment
                                                                                      : CopyFragment);
    if (!program.linked) return false;
    _longestDraw = _shapesDraws ? program.longestDraw : 0;
    glUseProgram(program.name);
    // Puts the view's centre at 0 and its edges at -1 and 1. For a view from (0, 0) to (20, 10)
    // the factors are 0.1 and 0.2, so (20, 10) lands on (1, 1).
    glUniform4f(program.view, view.Center().x, view.Center().y, 2 / view.width, 2 / view.height);
    glUniform4f(program.tint, tint.r, tint.g, tint.b, tint.a);
    SetMapping(program.mapping, material ? material->Slot(Material::MainTexture) : Material::TextureSlot());
    if (material && !SetProperties(program, *material, undecoded)) return false;
    return Bind(batch.texture ? *batch.texture : _white, 0, batch.level, undecoded);
}

// Sets the uniforms that a fragment declares for itself from the material's values of the same
// names. False when one of its textures can't be used yet, and then the batch isn't drawn.
bool Device::SetProperties(const Program& program, const Material& material, Undecoded undecoded) {
    // A vector named after a texture with this suffix gets that texture's scale and offset:
    // `_Noise_ST` gets those of `_Noise`.
    constexpr std::string_view MappingSuffix = "_ST";
    // Raised before each use, so these textures start at unit 1; unit 0 is the batch's own.
    int unit = 0;
    for (const auto& [name, type, location] : program.properties) {
        if (type == GL_FLOAT) {
            glUniform1f(location, material.GetFloat(name));
        } else if (type == GL_SAMPLER_2D) {
            const Asset<Texture>& texture = material.GetTexture(name);
            glUniform1i(location, ++unit);
            if (!Bind(texture ? *texture : _white, unit, 0, undecoded)) return false;
        } else if (name.ends_with(MappingSuffix)) {
            SetMapping(location, material.Slot(name.substr(0, name.size() - MappingSuffix.size())));
        } else if (const Color* color = material._colors.Find(name)) {
            // Premultiplied here, as shaders work with premultiplied colours.
            glUniform4f(location, color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        } else {
            // A vector that the material doesn't set reads as zeros.
            const Vec4* set = material._vectors.Find(name);
            const Vec4 vector = set ? *set : Vec4(0);
            glUniform4f(location, vector.x, vector.y, vector.z, vector.w);
        }
    }
    return true;
}

bool Device::Bind(Texture& texture, int unit, int level, Undecoded undecoded) {
    // Chosen before the upload, which binds textures to the active unit and would otherwise
    // displace another one's.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!Upload(texture, undecoded)) return false;
    GpuTexture& gpu = *texture._gpu;
    // A software rasterizer samples a texture several times faster from one level than when each pixel chooses its
    // own, so a texture shown at one size is shown from its own copy of the halving that suits it.
    if (level > 0) {
        // The index is the level itself, entry 0 being unused. A picture of 64 × 64 packed with
        // mipmaps has halvings 1 to 6; beyond them, or without any, its mipmaps serve instead.
        if (static_cast<std::size_t>(level) < gpu.halvings.size()) {
            glBindTexture(GL_TEXTURE_2D, gpu.halvings[level]);
            return true;
        }
        level = DrawList::Batch::MixedLevels;
    }
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    // Made only when a draw needs them, and again only after the picture has changed.
    if (level != 0 && !gpu.hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        gpu.hasMipmaps = true;
    }
    const bool nearest = texture.Options().filter == TextureFilter::Nearest;
    const GLint filter = level == DrawList::Batch::MixedLevels ? GL_LINEAR_MIPMAP_NEAREST
                         : nearest                             ? GL_NEAREST
                                                               : GL_LINEAR;
    // The filter belongs to the texture, not to the draw, so the last one set is remembered and
    // changed only when it differs.
    if (std::exchange(gpu.minFilter, filter) != filter) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    return true;
}

// Brings the texture on the device up to date and tells whether it can be bound. One with a path
// is uploaded once, when decoded; others are uploaded from their pixels, and after that only the
// rows that changed, unless they have mipmaps.
bool Device::Upload(Texture& texture, Undecoded undecoded) {
    const bool alphaOnly = texture.Options().alphaOnly;
    if (!texture._path.empty()) {
        texture.Prepare();
        // Nothing left to decode: either it was uploaded before, or it couldn't be read and has no
        // texture.
        if (!texture._decoding) return texture._gpu != nullptr;
        // Left for a later frame rather than holding this one up.
        if (undecoded == Undecoded::Skip && !texture.IsReady()) return false;
        try {
            // Waits if the decoding is still going on; a picture that can't be read throws here.
            Texture::Decoding& decoded = texture._decoding->Get();
            Allocate(texture, decoded.levels);
            texture._visibleUv = decoded.visibleUv;
            texture._plainMiddle = decoded.plainMiddle;
            texture._fadeAcross = decoded.fadeAcross;
            texture._fadeAround = decoded.fadeAround;
        } catch (const FormatError& error) {
            Log::Error("A picture can't be shown: {}", error.what());
            texture._unreadable = true;
        }
        // Frees the decoded bytes, and marks the work as done whether it succeeded or not.
        texture._decoding.reset();
        return texture._gpu != nullptr;
    }

    // The rows from `x` up to but not including `y`, taken and reset at once so that they aren't
    // uploaded twice.
    const Vec2i rows = std::exchange(texture._changedRows, Vec2i(0));
    const std::span<const Color32> pixels = texture._pixels.All();
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture); target && !texture._gpu) {
        // A render texture shown before anything was drawn into it is made now and shows as
        // transparent. That binds its framebuffer, so the current one is put back; otherwise the
        // rest of the frame would go into the wrong picture.
        GLint framebuffer = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        BindFramebuffer(*target);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    } else if (!texture._gpu || (rows.y > rows.x && texture.Options().mipmaps)) {
        if (pixels.empty()) return false;
        // Also on a change of a few rows when there are mipmaps, as the halvings have to be made
        // again from the new picture.
        Allocate(texture, PackLevels(texture._pixels, texture.Options()));
    } else if (rows.y > rows.x) {
        const std::size_t width = texture.Width();
        // Into the same bytes each time, which a picture that changes in every frame would otherwise allocate anew.
        PackInto(pixels.subspan(rows.x * width, (rows.y - rows.x) * width), alphaOnly, _packing);
        glBindTexture(GL_TEXTURE_2D, texture._gpu->name);
        // The format must be the one that `Allocate` used. Without BGRA the same bytes go in as
        // RGBA, and the swizzle set there puts the colours right.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, texture.Width(), rows.y - rows.x,
                        alphaOnly  ? GL_RED
                        : _hasBgra ? GL_BGRA_EXT
                                   : GL_RGBA,
                        GL_UNSIGNED_BYTE, _packing.data());
        texture._gpu->hasMipmaps = false;
    }
    return true;
}

// Makes the texture's storage, filled from packed bytes or, when `bytes` is null, left without
// contents for `BindFramebuffer` to clear.
void Device::Allocate(const Texture& texture, const void* bytes) const {
    const TextureOptions& options = texture.Options();
    texture._gpu = std::make_shared<GpuTexture>();
    GpuTexture& gpu = *texture._gpu;
    gpu.bytes = static_cast<std::size_t>(texture.Width()) * texture.Height() * (options.alphaOnly ? 1 : 4);
    gpu.total = PerRun<TextureMemory>().bytes;
    *gpu.total += gpu.bytes;

    glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    gpu.minFilter = options.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Only packed bytes have red and blue exchanged. What the device draws into a render texture
    // is in its own order already.
    gpu.swapsRedAndBlue = bytes && !_hasBgra && !options.alphaOnly;
    const GLint format = Describe(options, _hasBgra, gpu.swapsRedAndBlue, gpu.minFilter);
    // OpenGL ES wants a sized format for a single channel, while BGRA must be named alike as
    // storage and as pixel format.
    glTexImage2D(GL_TEXTURE_2D, 0, options.alphaOnly ? GL_R8 : format, texture.Width(), texture.Height(), 0, format,
                 GL_UNSIGNED_BYTE, bytes);
}

void Device::Allocate(const Texture& texture, const std::vector<std::vector<std::uint8_t>>& levels) const {
    Allocate(texture, levels.front().data());
    if (levels.size() < 2) return;
    const TextureOptions& options = texture.Options();
    const GLint format = options.alphaOnly ? GL_RED : _hasBgra ? GL_BGRA_EXT : GL_RGBA;
    const GLint storedAs = options.alphaOnly ? GL_R8 : format;
    GpuTexture& gpu = *texture._gpu;
    // Each halving goes into a texture of its own. Uploaded with the picture, these cost no more than copying bytes;
    // copied on the device when first shown, each would hold up the rasterizer's threads in the middle of a frame. A
    // small picture gets mipmaps as well, since it is the one that a draw shows at several sizes, as particles or the
    // pieces of a sliced frame; a larger one gets them made on the device if it ever is, and costs no more memory than
    // its mipmaps would.
    const bool withMipmaps = texture.Width() * texture.Height() <= MostTexelsWithMipmaps;
    // Entry 0 stays 0, so that a level is its own index; names are made from entry 1 on.
    gpu.halvings.assign(levels.size(), 0);
    glGenTextures(static_cast<GLsizei>(levels.size() - 1), gpu.halvings.data() + 1);
    Vec2i size = texture.Size();
    for (std::size_t level = 1; level < levels.size(); ++level) {
        size = {std::max(1, size.x / 2), std::max(1, size.y / 2)};
        if (withMipmaps) {
            glBindTexture(GL_TEXTURE_2D, gpu.name);
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), storedAs, size.x, size.y, 0, format,
                         GL_UNSIGNED_BYTE, levels[level].data());
        }
        glBindTexture(GL_TEXTURE_2D, gpu.halvings[level]);
        // A halving is sampled with a linear filter, even when the picture itself is set to
        // nearest.
        Describe(options, _hasBgra, gpu.swapsRedAndBlue, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, storedAs, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, levels[level].data());
    }
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    gpu.hasMipmaps = withMipmaps;
    // A quarter, a sixteenth and so on add up to about a third. A picture of 256 × 256 with four
    // channels has 262144 bytes and counts 87381 more for its halvings, and as many again for its
    // mipmaps. The destructor subtracts the same sum.
    const std::size_t halvingBytes = (withMipmaps ? 2 : 1) * (gpu.bytes / 3);
    gpu.bytes += halvingBytes;
    *gpu.total += halvingBytes;
}

// Binds the texture's framebuffer for reading and drawing, and at its first use makes the storage
// and clears it, so that no undefined pixels are ever shown.
void Device::BindFramebuffer(const RenderTexture& texture) {
    if (texture._gpu) return glBindFramebuffer(GL_FRAMEBUFFER, texture._gpu->framebuffer);
    Allocate(texture, nullptr);
    glGenFramebuffers(1, &texture._gpu->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, texture._gpu->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture._gpu->name, 0);
    // A mask drawn just before may have left colour writes off, and the clear would then do
    // nothing.
    SetStencil(DrawList::Stencil::Ignore, 0);
    Clear(Rect::Between({0, 0}, texture.Size()), Color::Clear);
}

}  // namespace Morwick
