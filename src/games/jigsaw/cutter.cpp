/*
 * Cuts a picture into a grid of interlocking pieces and puts them into the scene. The picture is
 * read and scaled, the settings are clamped, and each cell gets sides that answer those of its
 * upper and left neighbours, then its own masked texture. The grid is stored row by row from the
 * top, and the board and the loose pieces find their elements in it by index. The board comes
 * first, because a loose piece is set up with the board piece of its index. A standard exception
 * on the way ends the cut with a warning.
 */
#include "games/jigsaw/cutter.h"

#include <algorithm>

#include "games/jigsaw/texture_utility.h"
#include "runtime/core/random.h"
#include "runtime/graphics/texture.h"
#include "runtime/services/device.h"

namespace Morwick::Jigsaw {
namespace {

constexpr int MinCells = 2;
constexpr int MaxCells = 35;

// A draw of -1 becomes -1 and a draw of 0 becomes 1. The result is odd, so a side between two
// cells does not come out as 0.
int TabOrBlank() { return Random::Range(-1, 1) * 2 + 1; }

/// Of the moment's second, which is the same in every time zone.
int MillisecondNow() {
    const auto sinceEpoch = DeviceServices::Current().now().time_since_epoch();
    // The result lies between 0 and 999, so there are 1000 seeds, and two cuts of the same grid
    // with the same seed get the same pattern.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000);
}

/// Darkens the pixels that have a transparent one, or the outside, `reach` pixels away.
void ShadeEdges(Pixels& piece, int reach) {
    constexpr int Darkest = 150;  // Of 255.
    const int width = piece.Width();
    const int height = piece.Height();
    const std::span<Color32> pixels = piece.All();
    const auto alphaAt = [&](int x, int y) -> int {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : pixels[static_cast<std::size_t>(y) * width + x].a;
    };
    // Only colours are written and only alpha is read, so shading in place does not influence the
    // pixels still to come.
    auto pixel = pixels.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel) {
            const int inside =
                std::min({alphaAt(x - reach, y), alphaAt(x + reach, y), alphaAt(x, y - reach), alphaAt(x, y + reach)});
            if (inside == 255) continue;
            // With 0 inside, the light is 150 and a channel of 200 drops to 200 * 150 / 255 = 117.
            // With 128 inside, it is 150 + 105 * 128 / 255 = 202 and the channel drops to 158.
            const int light = Darkest + (255 - Darkest) * inside / 255;
            for (std::uint8_t* channel : {&pixel->r, &pixel->g, &pixel->b}) {
                *channel = static_cast<std::uint8_t>(*channel * light / 255);
            }
        }
    }
}

}  // namespace

void PuzzleGenerator_Runtime::Describe(Type<PuzzleGenerator_Runtime>& type) {
    using Self = PuzzleGenerator_Runtime;
    type.Field("subElement", &Self::_subElement)
        .Field("cols", &Self::_cols)
        .Field("rows", &Self::_rows)
        .Field("anchoring", &Self::_anchoring)
        .Field("piecePivot", &Self::_piecePivot)
        .Field("imageScale", &Self::_imageScale)
        .Field("elementBaseSize", &Self::_elementBaseSize)
        .Field("pixelsPerUnit", &Self::_pixelsPerUnit)
        .Field("edgeWidth", &Self::_edgeWidth)
        .Field("generateBackground", &Self::_generateBackground)
        .Field("backgroundPiece", &Self::_backgroundPiece)
        .Field("backgroundParent", &Self::_backgroundParent)
        .Field("backgroundMaterial", &Self::_backgroundMaterial)
        .Field("_offsetPosition", &Self::_offsetPosition)
        .Field("generatePieces", &Self::_generatePieces)
        .Field("pieceTemplate", &Self::_pieceTemplate)
        .Field("pieceParent", &Self::_pieceParent)
        .Field("pieceMaterial", &Self::_pieceMaterial)
        .Field("pieceScaleMultiplier", &Self::_pieceScaleMultiplier);
}

// Takes the values as they are; the next cut clamps both to between 2 and 35.
void PuzzleGenerator_Runtime::SetPuzzleComplexity(int rows, int columns) {
    _rows = rows;
    _cols = columns;
}

// Call DestroyPieces before a second cut: the piece lists are only appended to here, and SetUp
// looks board pieces up by index from the front.
void PuzzleGenerator_Runtime::CreatePuzzleFromImage(const Asset<Texture>& picture) {
    try {
        const Pixels image = ReadScaled(picture);
        // So the pattern depends on nothing but the moment of the cut and the grid.
        Random::Seed(MillisecondNow());
        // Writes the clamped values back into the fields, and has to precede the steps below,
        // which all size their loops and divisions by them.
        ClampSettings();
        GenerateElements(image);
        if (_generateBackground) CreateBoard(image.Size());
        if (_generatePieces) CreateLoosePieces();
    } catch (const std::exception& error) {
        // Pieces made before the failure stay in the scene and in the lists, where DestroyPieces
        // finds them.
        Log::Warning("<color=red>SOMETHING WENT WRONG!</color> \n{}", error.what());
    }
}

void PuzzleGenerator_Runtime::DestroyPieces() {
    for (auto* pieces : {&_backgroundPieces, &_puzzlePieces}) {
        // The list is emptied before its objects are destroyed, and a piece that is already gone
        // is passed over.
        for (const auto& piece : std::exchange(*pieces, {})) {
            if (piece) piece->Object().Destroy();
        }
    }
    _puzzleGrid.clear();
}

Pixels PuzzleGenerator_Runtime::ReadScaled(const Asset<Texture>& picture) const {
    if (!picture) throw ArgumentNullError("There is no picture to cut", "picture");
    if (_imageScale == 1) return picture->ReadPixels();
    const Vec2 size = Vec2(picture->Size()) * _imageScale;
    auto scaled = TextureUtility::Scale(picture->ReadPixels(), RoundToInt(size.x), RoundToInt(size.y));
    if (!scaled) throw InvalidOperationError("The scaled picture is empty");
    return std::move(*scaled);
}

void PuzzleGenerator_Runtime::ClampSettings() {
    // A knob picture 40 pixels wide allows base sizes from 80 to 160. Without one, the size only
    // has to be positive.
    if (_subElement)
        _elementBaseSize = std::clamp(_elementBaseSize, 2 * _subElement->Width(), 4 * _subElement->Width());
    if (_elementBaseSize < 1) throw InvalidOperationError("The base size of a piece must be positive");
    _pixelsPerUnit = std::clamp(_pixelsPerUnit, 10, 1024);
    _cols = std::clamp(_cols, MinCells, MaxCells);
    _rows = std::clamp(_rows, MinCells, MaxCells);
}

void PuzzleGenerator_Runtime::GenerateElements(const Pixels& image) {
    const Knob knob(_subElement ? _subElement->ReadPixels() : Pixels());
    _puzzleGrid.clear();
    for (int y = 0; y < _rows; ++y) {
        for (int x = 0; x < _cols; ++x) {
            Sides shape;
            // The grid ends just before this cell, so the element one row's length from its end
            // lies directly above. With 3 columns, cell (1, 1) sees 4 elements and reads index 4 -
            // 3 = 1, which is cell (1, 0). The negated value makes a tab meet a blank.
            if (y > 0) shape.top = -_puzzleGrid[_puzzleGrid.size() - _cols].shape.bottom;
            if (x > 0) shape.left = -_puzzleGrid.back().shape.right;
            if (y < _rows - 1) shape.bottom = TabOrBlank();
            if (x < _cols - 1) shape.right = TabOrBlank();
            CutTexture(_puzzleGrid.emplace_back(shape, _elementBaseSize, knob), {x, y}, image);
        }
    }
}

void PuzzleGenerator_Runtime::CutTexture(PuzzleElement& element, Vec2i cell, const Pixels& image) const {
    const Sides margin = element.pixelOffset;
    // From mask pixels to picture pixels, truncated. In whole numbers, so that no rounding loses a row of a cell.
    const Vec2i masksAcross = Vec2i(_cols, _rows) * _elementBaseSize;
    const auto inPicture = [&](int x, int y) { return Vec2i(x, y) * image.Size() / masksAcross; };

    // Cells count down from the top and picture rows up from the bottom, so with 3 rows of 100 the
    // top cell starts at mask row 200. The margins move the origin outwards to take in the tabs.
    const Vec2i origin =
        inPicture(cell.x * _elementBaseSize - margin.left, (_rows - 1 - cell.y) * _elementBaseSize - margin.bottom);
    Pixels block = image.Block(origin, inPicture(element.maskWidth, element.maskHeight));
    if (block.IsEmpty()) throw InvalidOperationError("The picture is too small for so many pieces");
    element.ApplyMask(block);
    // Has to follow the mask, whose transparent pixels mark the edges to shade.
    if (_edgeWidth > 0) ShadeEdges(block, _edgeWidth);

    // The cell's own corner as a fraction of the block, tabs left out. A left margin of 20 mask
    // pixels is 40 picture pixels at double size, and in a block 240 wide that gives 1/6.
    const Vec2 corner = Vec2(margin.left, margin.top) * Vec2(image.Size()) / Vec2(masksAcross) / Vec2(block.Size());
    element.pivot = _piecePivot == PuzzleAnchor::Center    ? Vec2(0.5F)
                    : _piecePivot == PuzzleAnchor::TopLeft ? Vec2(corner.x, 1 - corner.y)
                                                           : Vec2(0);
    element.texture = std::make_shared<Texture>(std::move(block), TextureOptions{.mipmaps = _generatePieces});
}

void PuzzleGenerator_Runtime::CreateBoard(Vec2 imageSize) {
    const Vec2 board = imageSize / static_cast<float>(_pixelsPerUnit);
    const Vec2 cell = board / Vec2(_cols, _rows);
    const Vec2 half = _anchoring == PuzzleAnchor::Center ? board / 2.0F : Vec2(0);
    for (int index = 0; index < _rows * _cols; ++index) {
        auto& piece = Instantiate<PuzzlePiece>(_backgroundPiece, _backgroundParent);
        // Must be in the list before SetUp, which looks up the board piece of this index and here
        // finds this very piece.
        _backgroundPieces.emplace_back(piece);

        const Vec2 step = cell * Vec2(index % _cols, -(index / _cols));
        Vec2 position = piece.Object().Position();
        // A board of 8 by 6 units with 4 by 3 cells has cells of 2 by 2. Anchored at its centre,
        // its first piece sits at (-3, 2) and its last at (-3 + 6, 2 - 4) = (3, -2). With another
        // anchoring half is zero, and the first piece sits at (1, -1).
        if (_piecePivot == PuzzleAnchor::Center) position = step + (half - cell / 2.0F) * Vec2(-1, 1);
        if (_piecePivot == PuzzleAnchor::TopLeft) position = step + Vec2(half.x / 6 - half.x, 0.75F * half.y);
        piece.Object().SetPosition(Vec3(position, piece.Object().Position().z) + _offsetPosition);
        SetUp(piece, index, _backgroundMaterial, piece.SpriteObject().LocalScale());
    }
}

void PuzzleGenerator_Runtime::CreateLoosePieces() {
    // Checked before the loop, so that a missing board piece does not stop the work with some
    // loose pieces already made.
    if (_backgroundPieces.size() < _puzzleGrid.size()) throw InvalidOperationError("Loose pieces need a board");
    // A cell's width shrinks as columns are added, and this factor grows by as much, so the width
    // shown stays the same for any column count.
    const float scale = _pieceScaleMultiplier * static_cast<float>(_cols);
    const float stretch = _cols == _rows ? 1.5F : 1;
    for (int index = 0; index < _rows * _cols; ++index) {
        auto& piece = Instantiate<PuzzlePiece>(_pieceTemplate, _pieceParent);
        _puzzlePieces.emplace_back(piece);
        SetUp(piece, index, _pieceMaterial, {scale, scale * stretch, piece.SpriteObject().LocalScale().z});
    }
}

void PuzzleGenerator_Runtime::SetUp(PuzzlePiece& piece, int index, const Asset<Material>& material, Vec3 scale) const {
    const PuzzleElement& element = _puzzleGrid.at(index);
    const Rect whole = Rect::Between({}, element.texture->Size());
    piece.Setup(std::make_shared<Sprite>(element.texture, whole, element.pivot, static_cast<float>(_pixelsPerUnit)),
                material, *_backgroundPieces.at(index), scale);
    // The column comes before the row: with 4 columns, index 6 is named piece_2x1.
    piece.Object().SetName(fmt::format("piece_{}x{}", index % _cols, index / _cols));
}

}  // namespace Morwick::Jigsaw
