#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/core/math.h"
#include "runtime/core/resource.h"

namespace Morwick {

struct ContentEntry;

/// A typeface. All its measures are in ems, from the pen's place on the baseline.
class Font final : public Resource {
public:
    /// The glyph that shows one character.
    struct Shaped {
        unsigned glyph = 0;
        float advance = 0;
        Vec2 offset;
    };

    /// A glyph's picture in the atlas; empty for a blank.
    struct Picture {
        Rect box;  ///< Includes the margin of the distance field.
        Rect uv;
    };

    /// The app's regular or bold font; null while the content has none.
    static Font* Standard(bool bold);

    /// Throws `ContentError`.
    explicit Font(const std::string& path);
    ~Font() override;

    /// One kerned glyph for each character. There are no ligatures: early readers must see every letter.
    std::vector<Shaped> Shape(std::u32string_view text) const;
    /// Draws the glyph into the atlas on first use.
    const Picture& PictureOf(unsigned glyph);
    /// Draws up to `count` more of the glyphs that most texts need into the atlas ahead of their first use, which would
    /// otherwise cost the frame that first shows them. Answers whether any are left.
    bool DrawAhead(int count);

private:
    struct Faces;

    Picture Draw(unsigned glyph) const;

    std::unique_ptr<Faces> _faces;
    std::unordered_map<unsigned, Picture> _pictures;
    std::size_t _drawnAhead = 0;
};

/// The loader of the content kind "font".
Asset<Resource> LoadFont(const ContentEntry& entry);

}  // namespace Morwick
