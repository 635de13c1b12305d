/*
 * Turns the command line into one run of the app's driver: Parse separates options from words, and
 * Run hands both to the function of the command. To play several games, Play starts this same
 * program anew for each of them, up to the job limit, and learns the outcome from the exit
 * statuses alone. These are 0 for success, 3 for a play that has printed its own failure, 1 for
 * other failures and 2 for a command that Run does not accept. Functions that list games first
 * make a short-lived Driver, because the catalog needs a driver's run.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include "app/command_line.h"
#include "drive/bench.h"
#include "drive/games.h"
#include "drive/monkey.h"
#include "drive/script.h"
#include "platform/memory.h"

namespace Morwick::Drive {

namespace {

constexpr const char* Usage = R"(Usage: pimble-drive COMMAND [OPTION]...
Runs the whole app off screen, on a virtual clock, with a scripted finger. Any logged error fails the run.

  list              print each game's id, category and definition class
  play ID...|all    play games from a cold start to their ending and back; ID* takes all that begin so
  monkey [ID...]    hand the app to a toddler, who is brought to all games or to these; a seed replays exactly
  script FILE|-     run a script, from a file or from standard input
  bench [ID...]     measure frames, memory, the launch and the opening of games in real time, with a row for each
                    kind of game among all or these; a benchmark, whose figures depend on how busy the machine is

  --size WxH        the screen (1920x1080)
  --seed N          of the random generator (1)
  --minutes M       of game time, for the monkey (10)
  --shots DIR       save the start, the middle and the end of each game played, or the screen where the monkey failed
  --jobs N          play this many games at once (one for each core)
  --games N         of the bench's long run, whose memory is compared with that after a tenth of them (200)
  --cores N         keep each process of the bench and its software rasterizer to N cores (all); the rasterizer's
                    threads are left as they are when LP_NUM_THREADS is set
  --long-run-only   of the bench: only the long run, in this process, with the memory after each game
  --verbose         print the app's log and each clip that it starts
  --check-damage    rasterize every frame, drawing only what changed, and fail where the whole frame differs

)";

struct Arguments {
    std::vector<std::string> words;    ///< The command and its operands.
    std::vector<std::string> options;  ///< The rest, as given, for the processes that play one game each.
    Driver::Options driver;
    std::string shotsFolder;
    float minutes = MonkeyOptions().minutes;
    std::size_t jobs = std::thread::hardware_concurrency();
    int longRunGames = BenchOptions().longRunGames;
    int cores = BenchOptions().cores;
    bool longRunOnly = false;
};

Arguments Parse(const std::vector<std::string>& line) {
    Arguments arguments;
    for (std::size_t index = 0; index < line.size(); ++index) {
        const std::string& word = line[index];
        // Steps on to the next word, which the loop then skips. The reference named word still
        // means the option itself, so "--seed 7" adds "--seed" and "7" to the options, and a child
        // process gets the same seed. An option at the very end of the line throws. The value is
        // taken as it stands, even when it begins with dashes.
        const auto value = [&] {
            Require(++index < line.size(), word + " needs a value");
            arguments.options.insert(arguments.options.end(), {word, line[index]});
            return line[index];
        };
        if (word == "--size") {
            arguments.driver.screenSize = ParseScreenSize(value());
        } else if (word == "--seed") {
            arguments.driver.seed = std::stoull(value());
        } else if (word == "--minutes") {
            arguments.minutes = std::stof(value());
        } else if (word == "--shots") {
            arguments.shotsFolder = value();
        } else if (word == "--jobs") {
            arguments.jobs = std::stoul(value());
        } else if (word == "--games") {
            arguments.longRunGames = std::stoi(value());
        } else if (word == "--check-damage") {
            arguments.driver.checkDamage = true;
            arguments.options.push_back(word);
        } else if (word == "--cores") {
            arguments.cores = std::stoi(value());
            // Checks only a number that was given; the default from BenchOptions does not pass
            // through here.
            Require(arguments.cores > 0, "--cores needs a number above 0");
        } else if (word == "--long-run-only") {
            arguments.longRunOnly = true;
        } else if (word == "--verbose") {
            arguments.driver.verbose = true;
            arguments.options.push_back(word);
        } else {
            // Whatever is no known option lands here, --help and misspelt options included, so
            // options may stand before or after the command. After "play", a misspelt option is
            // taken for a game's id, and ChooseGames rejects it.
            arguments.words.push_back(word);
        }
    }
    return arguments;
}

int List() {
    // Not used by name, but ListGames needs it alive.
    const Driver driver;
    for (const GameEntry& game : ListGames()) fmt::print("{} {} {}\n", game.id, game.category, game.definitionClass);
    return 0;
}

// Keeps the order of the patterns, and within a pattern that of the catalog. A game that two
// patterns match is chosen twice: "all" followed by its id plays it twice. A pattern that adds
// nothing throws, so a mistyped id can't pass for a successful run. The driver made here is gone
// when the function returns, and callers can then make their own.
std::vector<GameEntry> ChooseGames(std::span<const std::string> patterns) {
    const Driver driver;
    std::vector<GameEntry> chosen;
    for (const std::string& pattern : patterns) {
        const std::size_t before = chosen.size();
        for (const GameEntry& game : ListGames()) {
            const bool begins = pattern.ends_with('*') && game.id.starts_with(pattern.substr(0, pattern.size() - 1));
            if (pattern == "all" || pattern == game.id || begins) chosen.push_back(game);
        }
        Require(chosen.size() > before, fmt::format("There is no game \"{}\"", pattern));
    }
    return chosen;
}

// The driver lives inside the try block, so a failure to create it is reported like a failure in
// the game. By the time the catch block prints, the driver has been destroyed.
bool PlayAndReport(const GameEntry& game, const Arguments& arguments) {
    try {
        Driver driver(arguments.driver);
        PlayGame(driver, game, arguments.shotsFolder);
        fmt::print("{} ok\n", game.id);
        return true;
    } catch (const std::exception& error) {
        fmt::print("{} FAILED: {}\n", game.id, error.what());
        return false;
    }
}

/// How a play that failed and said why exits; any other failure has not said it.
constexpr int ReportedFailure = 3;

/// Starts this program anew to play one game. A fresh program rather than a copy of this one, whose list of games
/// started threads: the copy would inherit their records, which can trip the leak checker once thread ids wrap.
pid_t StartPlaying(const GameEntry& game, const Arguments& arguments) {
    std::vector<std::string> line{"pimble-drive", "play", game.id};
    line.insert(line.end(), arguments.options.begin(), arguments.options.end());
    // These pointers lead into the strings of line, which must therefore stay unchanged until
    // execv. All of it is built before the fork, because the child has only the forking thread,
    // and a lock that another thread held at that moment would stay locked there.
    std::vector<char*> argv;
    argv.reserve(line.size() + 1);
    for (std::string& word : line) argv.push_back(word.data());
    argv.push_back(nullptr);
    // Puts the lines printed so far ahead of whatever the child writes to the same output.
    std::fflush(stdout);
    const pid_t child = fork();
    Require(child >= 0, "Can't start a process");
    if (child == 0) {
        // This path leads to the running executable, whatever the current folder or the name it
        // was started by.
        execv("/proc/self/exe", argv.data());
        std::perror("pimble-drive: can't start itself");
        // Leaves without running the exit handlers and destructors copied from the parent. As 127
        // is not ReportedFailure, the parent prints a line for this game.
        _exit(127);
    }
    return child;
}

/// Each game gets a process of its own, so that a crash fails that game only.
int Play(const Arguments& arguments) {
    const std::vector<GameEntry> games = ChooseGames(std::span(arguments.words).subspan(1));
    // A child is started with one full id and ends up here, playing the game itself instead of
    // starting another process. This relies on ids being unique in the catalog.
    if (games.size() == 1) return PlayAndReport(games[0], arguments) ? 0 : ReportedFailure;

    std::map<pid_t, std::string> running;
    int failures = 0;
    // Blocks until some child ends, whichever is first, and uses its process id to take the game's
    // id out of the map. Every nonzero status counts as a failure, but a line is printed only when
    // the child can't have done so: after a signal, or an exit with a code other than 3.
    const auto awaitOne = [&] {
        int status = 0;
        const auto ended = running.extract(wait(&status));
        failures += status != 0;
        if (status != 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == ReportedFailure)) {
            fmt::print("{} FAILED: {}\n", ended.mapped(),
                       WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "Aborted");
            std::fflush(stdout);
        }
    };
    for (const GameEntry& game : games) {
        // With 2 jobs and 3 games, the third waits here until one of the first two has ended. The
        // check for an empty map matters when jobs is 0, as hardware_concurrency may return: there
        // would be no child to wait for. Games are then played one at a time.
        if (!running.empty() && running.size() >= arguments.jobs) awaitOne();
        running[StartPlaying(game, arguments)] = game.id;
    }
    while (!running.empty()) awaitOne();
    return failures == 0 ? 0 : 1;
}

int Monkey(const Arguments& arguments) {
    std::vector<std::string> patterns(arguments.words.begin() + 1, arguments.words.end());
    if (patterns.empty()) patterns = {"all"};
    // ChooseGames has to finish before the next line, so that its driver and the monkey's don't
    // exist at the same time.
    const MonkeyOptions options{arguments.driver.seed, arguments.minutes, ChooseGames(patterns)};
    // Declared outside the try block, so that it is still there for the screenshot after a
    // failure.
    Driver driver(arguments.driver);
    try {
        fmt::print("{}", RunMonkey(driver, options).ToTable());
        return 0;
    } catch (const Failure& failure) {
        fmt::print("FAILED: {}\n", failure.what());
        // There is a screen to save only while the app runs. With seed 7 the picture is named
        // monkey-7.png.
        if (arguments.shotsFolder.empty() || !driver.IsRunning()) return 1;
        driver.Screenshot(fmt::format("{}/monkey-{}.png", arguments.shotsFolder, options.seed));
        return 1;
    }
}

int Script(const Arguments& arguments) {
    const std::string& path = arguments.words[1];
    std::ifstream file(path);
    // For "-" the file may well have failed to open; that doesn't matter, as the script is then
    // read from standard input.
    Require(path == "-" || file.is_open(), "Can't read " + path);
    Driver driver(arguments.driver);
    RunScript(driver, path == "-" ? std::cin : file, std::cout);
    driver.Quit();
    return 0;
}

int Bench(const Arguments& arguments) {
    std::vector<std::string> patterns(arguments.words.begin() + 1, arguments.words.end());
    if (patterns.empty()) patterns = {"all"};
    // Of the driver's options only the screen size is handed on, so --seed, --verbose and
    // --check-damage change nothing here.
    RunBench({.screenSize = arguments.driver.screenSize,
              .games = ChooseGames(patterns),
              .longRunGames = arguments.longRunGames,
              .longRunOnly = arguments.longRunOnly,
              .cores = arguments.cores});
    return 0;
}

// The conditions on the number of words protect the functions called: Script reads words[1]
// without checking. A known command with the wrong number of operands falls through to the help
// text and returns 2.
int Run(const Arguments& arguments) {
    const std::string command = arguments.words.empty() ? "" : arguments.words[0];
    if (command == "list" && arguments.words.size() == 1) return List();
    if (command == "play" && arguments.words.size() > 1) return Play(arguments);
    if (command == "monkey") return Monkey(arguments);
    if (command == "script" && arguments.words.size() == 2) return Script(arguments);
    if (command == "bench") return Bench(arguments);
    // The bench's launch, in a process of its own.
    if (command == "first-picture") {
        PrintFirstPicture(arguments.driver.screenSize);
        return 0;
    }
    fmt::print("{}{}", Usage, ScriptHelp);
    return command == "--help" ? 0 : 2;
}

}  // namespace

}  // namespace Morwick::Drive

int main(int argc, char** argv) {
    Morwick::Platform::StartWithLargePages(argv);
    try {
        return Morwick::Drive::Run(Morwick::Drive::Parse({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        // Lets results already printed appear before the error when both streams go to the same
        // place. Numbers that can't be parsed, as in "--seed x", end up here too.
        std::fflush(stdout);
        fmt::print(stderr, "pimble-drive: {}\n", error.what());
        return 1;
    }
}
