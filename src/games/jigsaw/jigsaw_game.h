#pragma once

#include "games/jigsaw/cutter.h"
#include "games/jigsaw/jigsaw_data.h"
#include "runtime/audio/audio_source.h"

// What both modes share: loading, cutting, counting and the fun facts.

namespace Morwick::Jigsaw {

/// Hands the launched jigsaw's picture and clips to the scene when that starts.
class JigsawAssetLoader final : public Component {
public:
    Event<const JigsawPuzzleAsset&> AssetLoaded;

private:
    void OnStart() override { Load(); }
    Task<> Load() const;
};

/// Cuts the loaded picture at the game's level.
class JigsawPuzzleMaker final : public Component {
public:
    static void Describe(Type<JigsawPuzzleMaker>& type);

    Event<> PuzzleCreated;

private:
    void OnEnabled() override { ListenWhileEnabled(_assetLoader->AssetLoaded, &JigsawPuzzleMaker::Cut); }
    void Cut(const JigsawPuzzleAsset& asset);

    Handle<JigsawAssetLoader> _assetLoader;
    Handle<PuzzleGenerator_Runtime> _puzzleGenerator;
};

/// Ends the level when every piece is in its place.
class GameState final : public Component {
private:
    void OnCreated() override;
    void OnEnabled() override { ListenWhileEnabled<PieceCorrectSignal>(&GameState::CountPiece); }
    void CountPiece();

    int _puzzlePiecesCount = 0;
    int _correctPlacedPieces = 0;
};

/// Tells the fun facts once the level has ended, and then ends the game.
class LevelEndSoundPlayer final : public Component {
public:
    static void Describe(Type<LevelEndSoundPlayer>& type);

private:
    void OnEnabled() override;
    Step TellFunFacts();

    Handle<AudioSource> _source;
    Handle<JigsawAssetLoader> _assetLoader;
    std::vector<Asset<AudioClip>> _levelEndClips;
};

}  // namespace Morwick::Jigsaw
