/*
 * Reads a script line by line and carries out its commands on the driver. SplitCommands turns a
 * line into lists of words, and Interpreter::Run looks up the first word in a table of functions,
 * which fetch their arguments from the stored words. One interpreter serves the whole script, so
 * the opened game and whether the app was started carry over from line to line. Failures go up to
 * RunScript, which adds the line number.
 */
#include "drive/script.h"

#include <charconv>
#include <istream>
#include <map>

#include "drive/games.h"
#include "drive/tree_dump.h"

namespace Morwick::Drive {

// The names listed here are the keys of Interpreter::_commands, so a command added there needs its
// line here too.
const char* const ScriptHelp =
    R"(Script commands, one to a line or separated by ";". A word with blanks goes in double quotes, and # starts a comment.
A SPOT is the end of an object's path ("Close", "Panel/Close"), or X,Y in pixels from the bottom left.

  start [SCENE]             begin in this scene; the splash is the default, and what a script without it gets
  open ID                   go through the menu and the list into a game
  play                      let the open game's player play it to its ending
  restart [SCENE]           quit, and begin again with the same data folder
  wait SECONDS              run the clock
  scene NAME | until PATH   wait for a scene, or for an active object
  tap SPOT                  an object is first waited for until it can be tapped
  drag SPOT SPOT [FRAMES]   also `fling`, which lets go while moving
  press SPOT | move SPOT [FRAMES] | release
  type TEXT | key NAME      Backspace, Delete, Left, Right, Home, End, Enter, Tab, Escape
  shot FILE.png             save a screenshot
  tree [PATH]               print the objects with their centres and sizes on the screen
  clips | requests          print the clips started, or the requests that the server got, since the last time
  answer PATH STATUS|hang   change what the loopback server answers
  allow TEXT                errors that contain this text no longer fail the run
)";

namespace {

using Words = std::vector<std::string>;

// For example, `tap "Panel/Big Close"; wait 2 # done` gives {tap, Panel/Big Close} and {wait, 2}.
std::vector<Words> SplitCommands(const std::string& line) {
    std::vector<Words> commands(1);
    std::string word;
    bool quoted = false;
    // The added blank ends the last word, which would otherwise be lost.
    for (const char letter : line + ' ') {
        // The quote itself is dropped and doesn't end a word, so `a" "b` is the one word `a b`.
        if (letter == '"') {
            quoted = !quoted;
        } else if (quoted || std::string_view(" \t\r;#").find(letter) == std::string_view::npos) {
            word += letter;
        } else {
            // Empty words are skipped, so `""` gives no argument at all.
            if (!word.empty()) commands.back().push_back(std::exchange(word, {}));
            if (letter == ';') commands.emplace_back();
            if (letter == '#') break;
        }
    }
    Require(!quoted, "A quote isn't closed");
    // Blank lines, comments and doubled semicolons leave empty lists. Run relies on there being a
    // first word.
    std::erase(commands, Words());
    return commands;
}

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "2.5" is taken, "2.5s" and "" are not.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// "120,45.5" is a point. "120" has no comma and "1,2,3" leaves "2,3" for y, so neither is one, and
// SpotAt takes them for object paths.
std::optional<Vec2> ParsePoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    const auto x = ParseNumber(text.substr(0, comma));
    const auto y = comma == std::string_view::npos ? std::nullopt : ParseNumber(text.substr(comma + 1));
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

// The functions in the table capture `this`, so a copy of an interpreter would still act on the
// first one.
class Interpreter {
public:
    Interpreter(Driver& driver, std::ostream& output) : _driver(driver), _output(output) {}

    void Run(Words words) {
        _words = std::move(words);
        const std::string& name = _words[0];
        const auto command = _commands.find(name);
        Require(command != _commands.end(), fmt::format("There is no command \"{}\"", name));
        // An unknown name has already failed here, so it doesn't start the app. "allow" and
        // "answer" may come before the start, so that they hold from the first scene on.
        if (!_started && name != "start" && name != "allow" && name != "answer") Start("Splash");
        command->second();
    }

private:
    // Index 0 is the command's own name, so arguments count from 1.
    const std::string& Word(std::size_t index) const {
        Require(index < _words.size(), fmt::format("\"{}\" needs more words", _words[0]));
        return _words[index];
    }
    std::string WordOr(std::size_t index, const char* fallback) const {
        return index < _words.size() ? _words[index] : fallback;
    }
    float Number(std::size_t index) const {
        const auto number = ParseNumber(Word(index));
        Require(number.has_value(), fmt::format("\"{}\" is no number", Word(index)));
        return *number;
    }
    // Only a missing word gives the fallback; one that is no number still fails.
    int FramesOr(std::size_t index, int fallback) const {
        return index < _words.size() ? RoundToInt(Number(index)) : fallback;
    }
    Spot SpotAt(std::size_t index) const {
        const auto point = ParsePoint(Word(index));
        return point ? Spot(*point) : Spot(Word(index));
    }

    void Start(const std::string& scene) {
        // The exchange gives the old value, so the first start needs no new run and each later one
        // does. "start" and "restart" differ only in Run.
        if (std::exchange(_started, true)) _driver.NewRun();
        _driver.Start(scene);
    }

    void Tap() {
        // Only an object is waited for; a point is tapped at once.
        if (!ParsePoint(Word(1))) _driver.WaitUntilTappable(Word(1));
        _driver.Tap(SpotAt(1));
    }

    void PressKey() {
        const auto key = ParseEnum<Platform::InputEvent::KeyCode>(Word(1));
        Require(key.has_value(), fmt::format("There is no key \"{}\"", Word(1)));
        _driver.PressKey(*key);
    }

    void Open() {
        _game = FindGame(Word(1));
        OpenGame(_driver, *_game);
    }

    void Play() {
        Require(_game.has_value(), "No game was opened");
        PlayOpenGame(_driver, *_game);
    }

    void PrintClips() {
        for (const std::string& clip : _driver.TakeClips()) _output << clip << '\n';
    }

    void PrintRequests() {
        for (const auto& request : _driver.Server().Requests()) {
            _output << request.method << ' ' << request.path << ' ' << request.body << '\n';
        }
        // Forgotten once printed, so the next "requests" shows only newer ones.
        _driver.Server().ForgetRequests();
    }

    void ChangeAnswer() {
        // Tested before the number is read, as "hang" would fail there. `answer /list 503` makes
        // the server answer /list with status 503.
        if (Word(2) == "hang") return _driver.Server().Hang(Word(1));
        _driver.Server().SetAnswer(Word(1), {.status = RoundToInt(Number(2))});
    }

    Driver& _driver;
    std::ostream& _output;
    Words _words;
    bool _started = false;
    std::optional<GameEntry> _game;

    // Numbers given to FramesOr are the frames used when the script names none: 15 for a drag, 6
    // for a fling and 10 for a move.
    const std::map<std::string, std::function<void()>> _commands{
        {"start", [this] { Start(WordOr(1, "Splash")); }},
        {"restart", [this] { Start(WordOr(1, "Splash")); }},
        {"open", [this] { Open(); }},
        {"play", [this] { Play(); }},
        {"wait", [this] { _driver.Wait(Number(1)); }},
        {"scene", [this] { _driver.WaitForScene(Word(1)); }},
        {"until", [this] { _driver.WaitForObject(Word(1)); }},
        {"tap", [this] { Tap(); }},
        {"drag", [this] { _driver.Drag(SpotAt(1), SpotAt(2), FramesOr(3, 15)); }},
        {"fling", [this] { _driver.Fling(SpotAt(1), SpotAt(2), FramesOr(3, 6)); }},
        {"press", [this] { _driver.Press(SpotAt(1)); }},
        {"move", [this] { _driver.MoveTo(SpotAt(1), FramesOr(2, 10)); }},
        {"release", [this] { _driver.Release(); }},
        {"type", [this] { _driver.TypeText(Word(1)); }},
        {"key", [this] { PressKey(); }},
        {"shot", [this] { _driver.Screenshot(Word(1)); }},
        {"tree", [this] { _output << DumpTree(_words.size() > 1 ? At(Word(1)) : Scenes::Top()); }},
        {"clips", [this] { PrintClips(); }},
        {"requests", [this] { PrintRequests(); }},
        {"answer", [this] { ChangeAnswer(); }},
        {"allow", [this] { _driver.AllowError(Word(1)); }},
    };
};

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    Interpreter interpreter(driver, output);
    // Counts blank lines and comments too, so the number matches the one an editor shows.
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            // The whole line is split before its first command runs, so an unclosed quote stops
            // them all.
            for (Words& words : SplitCommands(line)) interpreter.Run(std::move(words));
        } catch (const std::exception& error) {
            throw Failure(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

}  // namespace Morwick::Drive
