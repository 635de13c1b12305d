/*
 * Turns characters into placed glyphs with HarfBuzz, and glyph outlines into distance pictures
 * with FreeType. Shape gives glyph numbers, advances and offsets; PictureOf draws a glyph once
 * through Draw and remembers the result. Draw fits a box around the outline, measures each texel's
 * distance to it, takes the sign from the rendered coverage and hands the result to the shared
 * atlas. Both libraries read the same file, so a glyph number from one is valid in the other.
 */
#include "runtime/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/core/per_run.h"
#include "runtime/scene/content.h"
#include "runtime/text/glyph_atlas.h"

namespace Morwick {

namespace {

/// Letters, digits and the marks that most texts hold, the most frequent first.
constexpr std::u32string_view CommonCharacters =
    U"etaoinsrhldcumfpgwybvkxjqzTAISOCMBPWHDRLNEFGUYVKJQZX0123456789.,'!?-:&%()";

/// The font library counts in 64ths of a texel.
constexpr int Subtexels = 64;

/// An outline as straight segments, in texels.
struct Flattener {
    // A coordinate of 160 becomes 2.5 texels.
    static Vec2 Point(const FT_Vector* point) { return Vec2(point->x, point->y) / float{Subtexels}; }
    static Flattener& Of(void* user) { return *static_cast<Flattener*>(user); }

    // Like the other three callbacks, answers 0, since any other value would stop
    // FT_Outline_Decompose.
    static int Move(const FT_Vector* to, void* user) {
        Of(user).pen = Point(to);
        return 0;
    }
    static int Line(const FT_Vector* to, void* user) {
        Of(user).LineTo(Point(to));
        return 0;
    }
    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        // A quadratic curve is exactly a cubic one whose inner points lie two thirds of the way
        // from each end to the control point.
        constexpr float Reach = 2.0F / 3;
        Of(user).CurveTo(Lerp(Of(user).pen, Point(control), Reach), Lerp(Point(to), Point(control), Reach), Point(to));
        return 0;
    }
    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        Of(user).CurveTo(Point(first), Point(second), Point(to));
        return 0;
    }

    void LineTo(Vec2 to) {
        // Skips segments without length, for SquaredDistances divides by the squared length.
        if (to != pen) segments.push_back({pen, to});
        pen = to;
    }
    void CurveTo(Vec2 first, Vec2 second, Vec2 to) {
        const Vec2 from = pen;
        // The straight distance sets the number of pieces: 20 texels give 8, under 5 still give 2,
        // and 25 or more give 10.
        const int pieces = std::clamp(static_cast<int>(glm::distance(from, to) / 2.5F), 2, 10);
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            const float u = 1 - t;
            // The Bézier formula with its middle terms gathered. In the last piece u is 0, so the
            // curve ends at its end point and the next one joins on.
            LineTo(u * u * u * from + 3 * u * t * (u * first + t * second) + t * t * t * to);
        }
    }

    Vec2 pen;
    std::vector<std::array<Vec2, 2>> segments;
};

/// For each texel, bottom row first, the squared distance to the outline, as far as the atlas can store it.
std::vector<float> SquaredDistances(FT_Outline& outline, Vec2i size) {
    Flattener flat;
    const FT_Outline_Funcs steps{Flattener::Move, Flattener::Line, Flattener::Conic, Flattener::Cubic, 0, 0};
    FT_Outline_Decompose(&outline, &steps, &flat);

    constexpr int Spread = GlyphAtlas::Spread;
    // Starts at the cap, 12 squared or 144, which stays wherever no segment is nearer.
    std::vector<float> distances(static_cast<std::size_t>(size.x) * size.y, Spread * Spread);
    for (const auto& [from, to] : flat.segments) {
        // Visits just the texels within the spread of the segment's bounds, cut to the picture;
        // farther ones could not get below the cap.
        const Vec2i low = glm::max(Vec2i(glm::min(from, to)) - Spread, 0);
        const Vec2i high = glm::min(Vec2i(glm::max(from, to)) + Spread, size - 1);
        const Vec2 along = to - from;
        // The dot product with this gives how far along the segment a point lies, 0 to 1 between
        // its ends; clamping it picks the nearest end beyond them. From (0, 0) to (4, 0), the
        // point (1, 3) has the share 0.25 and the squared distance 9.
        const Vec2 toShare = along / glm::dot(along, along);
        for (int y = low.y; y <= high.y; ++y) {
            float* row = &distances[static_cast<std::size_t>(y) * size.x];
            for (int x = low.x; x <= high.x; ++x) {
                // Measures from the texel's centre.
                const Vec2 point = Vec2(x, y) + 0.5F - from;
                const Vec2 away = point - along * Clamp01(glm::dot(point, toShare));
                row[x] = std::min(row[x], glm::dot(away, away));
            }
        }
    }
    return distances;
}

/// Where a glyph's strokes overlap, their edges run through its inside and would show as seams. A texel that is
/// covered along with all its neighbours lies deeper than that, whatever edge is near.
void HideInnerEdges(const std::vector<std::uint8_t>& coverage, Vec2i size, std::vector<float>& distances) {
    constexpr std::uint8_t Covered = 250;
    // The outermost texels are left out, so that each texel visited has eight neighbours to read.
    for (int y = 1; y + 1 < size.y; ++y) {
        for (int x = 1; x + 1 < size.x; ++x) {
            const int index = y * size.x + x;
            if (coverage[index] < Covered) continue;
            bool surrounded = true;
            for (const int row : {index - size.x, index, index + size.x}) {
                surrounded = surrounded && std::min({coverage[row - 1], coverage[row], coverage[row + 1]}) >= Covered;
            }
            // Raises the distance but never lowers it. It must be signed and in texels by now, no
            // longer squared.
            distances[index] = std::max(distances[index], surrounded ? 1.5F : 0.5F);
        }
    }
}

struct StandardFonts {
    std::array<Asset<Font>, 2> fonts;
};

}  // namespace

// The handles that one font needs in both libraries. FT_Done_FreeType also frees the faces opened
// from the library, so the outlines need no call of their own. The destructor also runs when the
// font's constructor throws, with the handles not yet made still null.
struct Font::Faces {
    ~Faces() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
};

Font* Font::Standard(bool bold) {
    // Keeps the font once found; while there is none, each call looks again.
    Asset<Font>& font = PerRun<StandardFonts>().fonts[bold ? 1 : 0];
    if (!font) font = Content::Find<Font>(bold ? "fonts/bold" : "fonts/regular");
    return font.get();
}

Font::Font(const std::string& path) : _faces(std::make_unique<Faces>()) {
    // The order matters: each step needs the one before, and the first failure ends the chain. The
    // width 0 means the same as the height.
    if (FT_Init_FreeType(&_faces->library) != 0 ||
        FT_New_Face(_faces->library, path.c_str(), 0, &_faces->outlines) != 0 ||
        FT_Set_Pixel_Sizes(_faces->outlines, 0, GlyphAtlas::TexelsPerEm) != 0) {
        throw ContentError("Can't read the font " + path);
    }
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(file, 0);
    // The scale stays at HarfBuzz's default, the font's units per em, by which Shape divides. The
    // font holds its own references to face and file, so the local ones can go.
    _faces->shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(file);
}

// Defined here because the unique_ptr can only delete Faces where the type is complete.
Font::~Font() = default;

std::vector<Font::Shaped> Font::Shape(std::u32string_view text) const {
    const auto off = [](hb_tag_t tag) { return hb_feature_t{tag, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}; };
    // Switches off the substitutions that would merge characters into one glyph. Kerning stays on,
    // as it is by default.
    const std::array features{off(HB_TAG('l', 'i', 'g', 'a')), off(HB_TAG('c', 'l', 'i', 'g')),
                              off(HB_TAG('c', 'c', 'm', 'p'))};

    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // Keeps the cluster of a mark apart from its letter's, so that each character gets its own
    // entry below.
    hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    for (unsigned index = 0; index < text.size(); ++index) hb_buffer_add(buffer.get(), text[index], index);
    // All text is shaped left to right, so right-to-left text must already be in display order, as
    // InDisplayOrder gives it.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(_faces->shaper, buffer.get(), features.data(), features.size());

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float unitsPerEm = _faces->outlines->units_per_EM;
    std::vector<Shaped> shaped(text.size());
    for (unsigned index = 0; index < count; ++index) {
        // The cluster is the index of the character, given to the buffer above. If a character
        // yields several glyphs, their advances add up, while the first glyph other than 0 gives
        // number and offset.
        Shaped& one = shaped[glyphs[index].cluster];
        one.advance += static_cast<float>(places[index].x_advance) / unitsPerEm;
        if (one.glyph != 0) continue;
        one.glyph = glyphs[index].codepoint;
        one.offset = Vec2(places[index].x_offset, places[index].y_offset) / unitsPerEm;
    }
    return shaped;
}

const Font::Picture& Font::PictureOf(unsigned glyph) {
    auto found = _pictures.find(glyph);
    // Blank results are remembered too, so a glyph that found no room is not tried again.
    // References handed out stay valid when the map grows.
    if (found == _pictures.end()) found = _pictures.emplace(glyph, Draw(glyph)).first;
    return found->second;
}

bool Font::DrawAhead(int count) {
    for (; count > 0 && _drawnAhead < CommonCharacters.size(); ++_drawnAhead) {
        const unsigned glyph = FT_Get_Char_Index(_faces->outlines, CommonCharacters[_drawnAhead]);
        // Characters that the font lacks or that are already drawn don't use up the count.
        if (glyph == 0 || _pictures.contains(glyph)) continue;
        PictureOf(glyph);
        --count;
    }
    return _drawnAhead < CommonCharacters.size();
}

Font::Picture Font::Draw(unsigned glyph) const {
    // Hinting would bend the outline to the pixel grid at this one size, while the picture serves
    // all sizes.
    if (glyph == 0 || FT_Load_Glyph(_faces->outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline& outline = _faces->outlines->glyph->outline;
    if (outline.n_contours == 0) return {};

    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // The bottom left texel of the picture, seen from the pen. A left edge at -32 subtexels is
    // -0.5 texels, rounds down to -1 and becomes -13 with the margin; with a right edge at 40
    // texels the picture is 65 wide.
    const Vec2i corner = Vec2i(glm::floor(Vec2(box.xMin, box.yMin) / float{Subtexels})) - GlyphAtlas::Spread;
    const Vec2i size = Vec2i(glm::ceil(Vec2(box.xMax, box.yMax) / float{Subtexels})) + GlyphAtlas::Spread - corner;
    // Moves the outline by whole texels, so that the picture begins at 0 and the glyph keeps its
    // place within a texel.
    FT_Outline_Translate(&outline, -FT_Pos{corner.x} * Subtexels, -FT_Pos{corner.y} * Subtexels);

    // The coverage tells inside from outside. A negative pitch puts the bottom row first.
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(size.x) * size.y);
    const FT_Bitmap coverage{
        static_cast<unsigned>(size.y), static_cast<unsigned>(size.x), -size.x, texels.data(), 256, FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(_faces->library, &outline, &coverage);

    std::vector<float> distances = SquaredDistances(outline, size);
    for (std::size_t index = 0; index < texels.size(); ++index) {
        // Half coverage or more counts as inside and makes the distance positive.
        distances[index] = std::sqrt(distances[index]) * (texels[index] >= 128 ? 1.0F : -1.0F);
    }
    HideInnerEdges(texels, size, distances);

    const std::optional<Rect> uv = PerRun<GlyphAtlas>().Add(size, distances);
    if (!uv) return {};
    constexpr float Em = GlyphAtlas::TexelsPerEm;
    // Corner and size go from texels to ems, so a corner at -13 becomes -0.1625.
    return {Rect::Between(Vec2(corner) / Em, Vec2(corner + size) / Em), *uv};
}

Asset<Resource> LoadFont(const ContentEntry& entry) { return std::make_shared<Font>(entry.path); }

}  // namespace Morwick
