#pragma once

#include <vector>

#include "games/jigsaw/puzzle_element.h"
#include "games/jigsaw/puzzle_piece.h"
#include "runtime/scene/template.h"

namespace Morwick::Jigsaw {

enum class PuzzleAnchor { TopLeft = 0, Center = 1 };

/// Cuts a picture into interlocking pieces, and makes of them a board and a loose set. Grid rows count from the top.
class PuzzleGenerator_Runtime final : public Component {
public:
    static void Describe(Type<PuzzleGenerator_Runtime>& type);

    /// The cut clamps each to 2..35.
    void SetPuzzleComplexity(int rows, int columns);
    /// Leaves the pieces of an earlier cut alone. A failure is a warning, and the pieces made so far stay. The tabs are
    /// drawn from the app's generator, seeded anew from the millisecond of the system's clock.
    void CreatePuzzleFromImage(const Asset<Texture>& picture);
    void DestroyPieces();

    /// The cells of the last cut, row after row.
    const std::vector<PuzzleElement>& Grid() const { return _puzzleGrid; }

private:
    Pixels ReadScaled(const Asset<Texture>& picture) const;
    void ClampSettings();
    void GenerateElements(const Pixels& image);
    void CutTexture(PuzzleElement& element, Vec2i cell, const Pixels& image) const;
    void CreateBoard(Vec2 imageSize);
    void CreateLoosePieces();
    void SetUp(PuzzlePiece& piece, int index, const Asset<Material>& material, Vec3 scale) const;

    Asset<Texture> _subElement;  ///< The knob; without one the pieces are rectangles.
    int _cols = 2;
    int _rows = 2;
    PuzzleAnchor _anchoring = PuzzleAnchor::Center;    ///< Which point of the board lies at the world's origin.
    PuzzleAnchor _piecePivot = PuzzleAnchor::TopLeft;  ///< Of a piece's core square.
    float _imageScale = 1;
    int _elementBaseSize = 200;
    int _pixelsPerUnit = 100;
    int _edgeWidth = 0;  ///< Darkens so many pixels along each outline, which tells neighbouring pieces apart.

    bool _generateBackground = true;
    Asset<Template> _backgroundPiece;
    Handle<SceneObject> _backgroundParent;
    Asset<Material> _backgroundMaterial;
    Vec3 _offsetPosition{0};

    bool _generatePieces = true;
    Asset<Template> _pieceTemplate;
    Handle<SceneObject> _pieceParent;
    Asset<Material> _pieceMaterial;
    float _pieceScaleMultiplier = 10;

    std::vector<PuzzleElement> _puzzleGrid;
    std::vector<Handle<PuzzlePiece>> _backgroundPieces;
    std::vector<Handle<PuzzlePiece>> _puzzlePieces;
};

}  // namespace Morwick::Jigsaw
