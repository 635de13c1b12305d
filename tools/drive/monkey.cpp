/*
 * Runs the app for a set span of game time under random play, and reports where the frames went.
 * Monkey alternates between guided steps, which open a menu or a game, and stretches in which the
 * Toddler moves at random. Everything is timed and counted in OnFrame, which the driver calls for
 * each frame, even deep inside a guided step. All random choices come from one Dice, so adding,
 * removing or reordering a draw changes everything that follows for a given seed.
 */
#include "drive/monkey.h"

#include "drive/toddler.h"
#include "games/framework/game_loader.h"
#include "games/framework/signals.h"
#include "runtime/graphics/graphics.h"

namespace Morwick::Drive {

namespace {

/// Thrown through a player, to take the game out of its hands in the middle of a move.
struct Snatched {};

class Monkey {
public:
    // Games are grouped by category, scene and definition class, so a class found in two
    // categories makes two kinds. A game chosen twice is in its group twice and comes up more
    // often.
    Monkey(Driver& driver, const MonkeyOptions& options) : _driver(driver), _options(options), _dice(options.seed) {
        for (const GameEntry& game : ListGames()) _catalog.emplace(game.id, game);
        for (const GameEntry& game : options.games) _kinds[game.category + KindOf(game)].push_back(game);
        _driver.WatchFrames([this] { OnFrame(); });
    }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    // The driver outlives this object, and its callback holds a pointer to it. Copying is ruled
    // out for the same reason.
    ~Monkey() { _driver.WatchFrames({}); }

    MonkeyReport Run() {
        try {
            StartApp();
            while (Seconds() < _options.minutes * 60) MakeRound();
            TakeOver();
            _driver.Quit();
        } catch (const std::exception& error) {
            // Adds the seed and the time, which are needed to replay the failure.
            throw Failure(fmt::format("Seed {}, at {:.2f} s, in {} (last game: {}): {}", _options.seed, Seconds(),
                                      _place, _lastGame, error.what()));
        }
        return _report;
    }

private:
    static std::string KindOf(const GameEntry& game) { return game.scene + ": " + game.definitionClass; }

    float Seconds() const { return static_cast<float>(_frames) * Time::FrameSeconds; }

    /// Every kind of game and the parents' zone once, in a random order.
    void MakeRound() {
        std::vector<std::function<void()>> visits{[this] { VisitParentsZone(); }, [this] { Romp(20); }};
        // The game is picked when the visit begins, not here. The lambda refers to the element of
        // _kinds itself, so that map must not change during a round.
        for (const auto& kind : _kinds) visits.emplace_back([&] { VisitGame(_dice.OneOf(kind.second)); });

        // The time is checked only between visits, so a run can last longer than asked by the rest
        // of one visit.
        while (!visits.empty() && Seconds() < _options.minutes * 60) {
            if (_dice.Percent(10)) {
                _driver.NewRun();
                StartApp();
            }
            TakeOver();
            const auto visit = visits.begin() + _dice.Below(visits.size());
            (*visit)();
            visits.erase(visit);
        }
    }

    void StartApp() {
        // Added before the app starts, so that endings are counted from its first frame on.
        SignalOf<GameEndingSignal>().Add(_listener, [this] {
            ++_report.rows[_place].endings;
            _report.rows[_place].unaidedEndings += !_aided;
        });
        _driver.Start();
        Romp(6);
    }

    void VisitParentsZone() {
        _driver.TapWhenReady("Parents");
        PassGate(_driver);
        Romp(40);
    }

    void VisitGame(const GameEntry& game) {
        OpenGame(_driver, game);
        if (_dice.Percent(50)) GiveHeadStart(game);
        const float end = Seconds() + _dice.Between(10, 120);
        while (Seconds() < end && Scenes::ActiveName() == game.scene) _toddler.MakeMove();
        // The driver draws, and decodes pictures, only when somebody looks.
        Graphics::ReadScreen();
        Romp(3);
    }

    /// Takes the toddler to the late rounds and the ending, which random moves seldom reach.
    void GiveHeadStart(const GameEntry& game) {
        // Must follow OpenGame, because OnSceneChanged clears the mark when the game's scene comes
        // up.
        _aided = true;
        _driver.Wait(1);
        _snatchAt = Seconds() + _dice.Between(0, _dice.Percent(50) ? 15 : 90);
        try {
            PlayOpenGame(_driver, game);
        } catch (const Snatched&) {  // NOLINT(bugprone-empty-catch): the toddler goes on from here.
        }
        // Also needed when the player finished early: otherwise OnFrame would later throw Snatched
        // where nothing catches it.
        _snatchAt.reset();
    }

    // Lasts between a fifth and the whole of the given time, so Romp(40) takes 8 to 40 seconds,
    // plus the rest of the last move.
    void Romp(float mostSeconds) {
        for (const float end = Seconds() + _dice.Between(0.2F, 1) * mostSeconds; Seconds() < end;) _toddler.MakeMove();
    }

    void TakeOver() {
        _toddler.LiftFingers();
        ReturnToMenu(_driver);
    }

    void OnFrame() {
        ++_frames;
        // Comes before the count, so that a scene's first frame goes to its own row.
        if (Scenes::ActiveKey() != _scene) OnSceneChanged();
        ++_report.rows[_place].frames;
        for (const std::string& clip : _driver.TakeClips()) {
            // Depends on the order of the clips as well as on their frames. Overflow wraps around
            // harmlessly, as the type is unsigned.
            _report.digest = _report.digest * 31 + std::hash<std::string>()(clip) + _frames;
        }
        if (_snatchAt && Seconds() >= *_snatchAt) throw Snatched();
    }

    void OnSceneChanged() {
        _scene = Scenes::ActiveKey();
        _place = Scenes::ActiveName();
        _aided = false;
        // The shared data counts only if its game belongs to the scene just entered; otherwise the
        // row keeps the plain scene name.
        if (const auto& game = SharedData<BaseGameData>::Data(); game && _catalog.at(game->Id()).scene == _place) {
            _lastGame = game->Id();
            _place = KindOf(_catalog.at(_lastGame));
        }
        ++_report.rows[_place].visits;
    }

    Driver& _driver;
    const MonkeyOptions& _options;
    Dice _dice;
    Toddler _toddler{_driver, _dice};
    Tracked _listener;
    // Holds all games, not just the chosen ones, since the toddler may open others.
    std::map<std::string, GameEntry> _catalog;
    std::map<std::string, std::vector<GameEntry>> _kinds;

    MonkeyReport _report;
    int _frames = 0;
    std::string _scene;
    std::string _place;  ///< The report's row for this frame.
    std::string _lastGame = "none";
    bool _aided = false;
    std::optional<float> _snatchAt;
};

}  // namespace

std::string MonkeyReport::ToTable() const {
    std::string table = fmt::format("{:<48}{:>9}{:>8}{:>9}{:>9}\n", "scene", "minutes", "visits", "endings", "unaided");
    float total = 0;
    for (const auto& [place, row] : rows) {
        const float minutes = static_cast<float>(row.frames) * Time::FrameSeconds / 60;
        total += minutes;
        table +=
            fmt::format("{:<48}{:>9.2f}{:>8}{:>9}{:>9}\n", place, minutes, row.visits, row.endings, row.unaidedEndings);
    }
    return table + fmt::format("{:<48}{:>9.2f}  digest {:016x}\n", "all", total, digest);
}

MonkeyReport RunMonkey(Driver& driver, const MonkeyOptions& options) { return Monkey(driver, options).Run(); }

}  // namespace Morwick::Drive
