#include "drive/bench.h"

#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/framework/game_loader.h"
#include "platform/files.h"
#include "runtime/core/screen.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/sprite.h"
#include "runtime/scene/content.h"
#include "shell/menu/game_list.h"
#include "shell/scenes/scene_loader.h"

namespace Morwick::Drive {

namespace {

using Clock = std::chrono::steady_clock;

constexpr float EntranceSeconds = 1;
constexpr float EndingSeconds = 1.3F;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// A figure of /proc/self/status, in megabytes.
double MemoryFigure(const std::string& field) {
    std::istringstream status(Platform::ReadFile("/proc/self/status").value_or(""));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw Failure("The system tells nothing of " + field);
}

double ResidentMegabytes() { return MemoryFigure("VmRSS"); }
double PeakMegabytes() { return MemoryFigure("VmHWM"); }

/// What the C library has handed out and not taken back, and what it holds free, in megabytes: when the first stays
/// level while the resident size grows, the growth is the allocator's rather than the app's.
std::string HeapFigures() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    const struct mallinfo2 heap = mallinfo2();
    constexpr double Megabyte = 1 << 20;
    return fmt::format("; the heap holds {:.0f} MB in use and {:.0f} MB free",
                       static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte,
                       static_cast<double>(heap.fordblks) / Megabyte);
#else
    return "";
#endif
}

/// From now on the peak is measured again from the present size.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The software rasterizer's threads in this process, which it names after itself.
int RasterizerThreads() {
    int count = 0;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        count += Platform::ReadFile(thread.path() / "comm").value_or("").starts_with("llvmpipe");
    }
    return count;
}

/// The cores that each measured process keeps to, chosen in the bench's own process.
class CoreLimit {
public:
    /// The first `count` of those that this process may use; all of them when `count` is 0.
    explicit CoreLimit(int count) {
        Require(sched_getaffinity(0, sizeof _cores, &_cores) == 0, "Can't tell which cores this process may use");
        _allowed = CPU_COUNT(&_cores);
        if (count == 0) return;
        Require(count > 0 && count <= _allowed,
                fmt::format("Can't keep to {} cores of the {} allowed", count, _allowed));
        cpu_set_t chosen;
        CPU_ZERO(&chosen);
        for (int core = 0; CPU_COUNT(&chosen) < count; ++core) {
            if (CPU_ISSET(core, &_cores)) CPU_SET(core, &chosen);
        }
        _cores = chosen;
        _limited = true;
    }

    int Cores() const { return CPU_COUNT(&_cores); }
    int Allowed() const { return _allowed; }

    /// In a measured process, before its GL context is made, which is when the rasterizer reads how many threads it
    /// gets. Answers whether the process could be kept to the cores.
    bool Apply() const {
        if (!_limited) return true;
        setenv(ThreadsVariable, std::to_string(Cores()).c_str(), 0);
        return sched_setaffinity(0, sizeof _cores, &_cores) == 0;
    }

private:
    static constexpr const char* ThreadsVariable = "LP_NUM_THREADS";

    cpu_set_t _cores{};
    int _allowed = 0;
    bool _limited = false;
};

double LoadAverage() {
    const std::string text = Platform::ReadFile("/proc/loadavg").value_or("0");
    return std::stod(text);
}

void WriteAll(int file, const std::string& bytes) {
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t count = write(file, bytes.data() + written, bytes.size() - written);
        if (count <= 0) return;
        written += static_cast<std::size_t>(count);
    }
}

std::string ReadAll(int file) {
    std::string bytes;
    std::array<char, 4096> buffer{};
    for (ssize_t count; (count = read(file, buffer.data(), buffer.size())) > 0;) bytes.append(buffer.data(), count);
    return bytes;
}

/// Reads what the child writes into the pipe until it ends, and answers that. Throws `Failure` unless it succeeded.
std::string AwaitAnswer(pid_t child, const std::array<int, 2>& ends) {
    close(ends[1]);
    const std::string answer = ReadAll(ends[0]);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return answer;
    throw Failure(WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : answer.empty() ? "Aborted" : answer);
}

/// Runs `measure` in a fresh process kept to `limit`, so that no run leaves anything behind for the next, and answers
/// what it answered. Throws `Failure` with what it threw.
std::string InOwnProcess(const CoreLimit& limit, const std::function<std::string()>& measure) {
    std::array<int, 2> ends{};
    Require(pipe(ends.data()) == 0, "Can't make a pipe");
    std::fflush(stdout);
    const pid_t child = fork();
    Require(child >= 0, "Can't start a process");
    if (child == 0) {
        close(ends[0]);
        int code = 0;
        std::string answer;
        try {
            Require(limit.Apply(), "Can't keep to the cores");
            answer = measure();
        } catch (const std::exception& error) {
            answer = error.what();
            code = 1;
        }
        WriteAll(ends[1], answer);
        std::fflush(stdout);
        _exit(code);
    }
    return AwaitAnswer(child, ends);
}

Driver::Options DriverOptions(Vec2i screenSize) { return {.screenSize = screenSize, .realTime = true}; }

/// One row of the table.
struct Row {
    int frames = 0;
    double frame = 0;      ///< Median, in seconds, with rasterizing.
    double slowFrame = 0;  ///< The 99th percentile of the same.
    double late = 0;       ///< The share of frames that took longer than one at 60 a second.
    double work = 0;       ///< Median, without rasterizing.
    double peak = 0;       ///< Megabytes.
    double textures = 0;   ///< Megabytes on the device, at the end.
    double opening = -1;   ///< Seconds from the tap that opened it until its first frame; negative when not measured.
    double cores = 0;      ///< Processor seconds of the whole process, all its threads, per second of its frames.
    double drawn = 0;      ///< Of the screen's pixels, the share rasterized per frame.
    int rasterizerThreads = 0;  ///< In the process, at the end.

    std::string Write() const {
        return fmt::format("{} {} {} {} {} {} {} {} {} {} {}", frames, frame, slowFrame, late, work, peak, textures,
                           opening, cores, drawn, rasterizerThreads);
    }

    static Row Read(const std::string& text) {
        Row row;
        std::istringstream(text) >> row.frames >> row.frame >> row.slowFrame >> row.late >> row.work >> row.peak >>
            row.textures >> row.opening >> row.cores >> row.drawn >> row.rasterizerThreads;
        return row;
    }
};

double Percentile(std::vector<double> values, double percent) {
    Require(!values.empty(), "No frame was measured");
    std::ranges::sort(values);
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

/// Of the frames, the share that took longer than one at 60 a second.
double ShareLate(const std::vector<double>& seconds) {
    constexpr double Due = 1.0 / 60;
    const auto late = std::ranges::count_if(seconds, [](double frame) { return frame > Due; });
    return seconds.empty() ? 0 : static_cast<double>(late) / static_cast<double>(seconds.size());
}

/// The pixels rasterized per frame, as a share of the screen's.
double ShareDrawn(std::int64_t pixels, int frames) {
    const Vec2i screen = Screen::Size();
    return frames == 0 ? 0 : static_cast<double>(pixels) / frames / screen.x / screen.y;
}

/// Measures every frame and the processor use from `Begin` until `Finish`, and the peak of the memory from its making.
class Measurement {
public:
    explicit Measurement(Driver& driver) : _driver(driver) { ResetPeakMemory(); }
    Measurement(const Measurement&) = delete;
    Measurement& operator=(const Measurement&) = delete;
    ~Measurement() { _driver.MeasureFrames(nullptr); }

    /// Frames are measured from now on.
    void Begin() {
        _driver.MeasureFrames(&_times);
        _pixels = Graphics::GetStats().pixelsRasterized;
        _processorSeconds = ProcessorSeconds();
        _start = Clock::now();
    }

    Row Finish() {
        _driver.MeasureFrames(nullptr);
        const double cores = (ProcessorSeconds() - _processorSeconds) / SecondsSince(_start);
        const Graphics::Stats stats = Graphics::GetStats();
        const int frames = static_cast<int>(_times.withRasterizing.size());
        return {.frames = frames,
                .frame = Percentile(_times.withRasterizing, 50),
                .slowFrame = Percentile(_times.withRasterizing, 99),
                .late = ShareLate(_times.withRasterizing),
                .work = Percentile(_times.work, 50),
                .peak = PeakMegabytes(),
                .textures = static_cast<double>(stats.textureBytes) / (1 << 20),
                .cores = cores,
                .drawn = ShareDrawn(stats.pixelsRasterized - _pixels, frames),
                .rasterizerThreads = RasterizerThreads()};
    }

private:
    Driver& _driver;
    Driver::FrameTimes _times;
    std::int64_t _pixels = 0;
    double _processorSeconds = 0;
    Clock::time_point _start;
};

/// An otherwise empty app that shows one half-transparent picture over the whole screen, drawn anew in full in each
/// frame as after the window was uncovered. The picture stays as it is, since a tinted one costs more than a copy.
std::string MeasureFloor(const BenchOptions& options) {
    constexpr int WarmingFrames = 60, MeasuredFrames = 600;
    Driver driver(DriverOptions(options.screenSize));
    Pixels picture(Screen::Size());
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            picture.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200, 160};
        }
    }
    Content::Define("bench/floor", std::make_shared<Sprite>(std::make_shared<Texture>(std::move(picture))));
    Scenes::Load("scenes/Floor", Data::FromJson(R"({"objects": [
        {"name": "Camera", "components": ["Camera"]},
        {"name": "Picture", "components": [{"SpriteRenderer": {"sprite": "bench/floor"}}]}]})"));
    driver.WatchFrames(Graphics::Invalidate);

    Driver::FrameTimes warming;
    driver.MeasureFrames(&warming);
    driver.RunFrames(WarmingFrames);
    Measurement measurement(driver);
    measurement.Begin();
    driver.RunFrames(MeasuredFrames);
    return measurement.Finish().Write();
}

/// From the splash, turning the ring to each category in turn.
std::string MeasureMainMenu(const BenchOptions& options) {
    Driver driver(DriverOptions(options.screenSize));
    Measurement measurement(driver);
    driver.Start();
    WaitUntilSettled(driver, "MainMenu");
    WaitUntilSettled(driver, "MainMenu");
    measurement.Begin();
    SettleInMenu(driver);
    std::vector<std::string> categories;
    for (const GameEntry& game : ListGames()) {
        if (std::ranges::find(categories, game.category) == categories.end()) categories.push_back(game.category);
    }
    for (const std::string& category : categories) TurnRingTo(driver, category);
    driver.Wait(EntranceSeconds);
    return measurement.Finish().Write();
}

/// The longest list, scrolled to its end and back.
std::string MeasureGameList(const BenchOptions& options) {
    std::map<std::string, int> sizes;
    Driver driver(DriverOptions(options.screenSize));
    for (const GameEntry& game : ListGames()) ++sizes[game.category];
    const std::string longest =
        std::ranges::max_element(sizes, {}, [](const auto& entry) { return entry.second; })->first;

    driver.Start();
    SettleInMenu(driver);
    TurnRingTo(driver, longest);
    Measurement measurement(driver);
    driver.Tap("Ring/" + longest);
    WaitUntilSettled(driver, "Submenu");
    measurement.Begin();
    driver.Wait(EntranceSeconds);
    const auto tiles = Scenes::FindAll<GameViewItem>();
    Require(!tiles.empty(), "The list of " + longest + " is empty");
    ScrollTo(driver, tiles.back()->Object());
    driver.Wait(EntranceSeconds);
    ScrollTo(driver, tiles.front()->Object());
    driver.Wait(EntranceSeconds);
    return measurement.Finish().Write();
}

/// Behind the parental gate, turning to the second page and back.
std::string MeasureParentsZone(const BenchOptions& options) {
    Driver driver(DriverOptions(options.screenSize));
    driver.Start();
    SettleInMenu(driver);
    Measurement measurement(driver);
    driver.TapWhenReady("Parents");
    PassGate(driver);
    WaitUntilSettled(driver, "ParentalZone");
    measurement.Begin();
    driver.Wait(EntranceSeconds);
    for (int turn = 0; turn < 2; ++turn) {
        driver.TapWhenReady("Turn Page");
        driver.Wait(EntranceSeconds);
    }
    return measurement.Finish().Write();
}

/// Opens the game from its list in real time, and answers how long that took from the tap until its first frame.
double OpenInRealTime(Driver& driver, const GameEntry& game) {
    const SceneObject& tile = ShowTile(driver, game);
    driver.Press(tile);
    const Clock::time_point tapped = Clock::now();
    driver.Release();
    driver.WaitUntil("the game to open", [&] {
        return Scenes::ActiveName() == game.scene && !SceneLoaderFactory::GetInstance().IsLoading();
    });
    driver.RunFrames();
    const double seconds = SecondsSince(tapped);
    Require(SharedData<BaseGameData>::Data()->Id() == game.id, "The tile of " + game.id + " opened another game");
    return seconds;
}

/// From the tap on its tile until its ending is over.
std::string MeasureGame(const BenchOptions& options, const GameEntry& game) {
    Driver driver(DriverOptions(options.screenSize));
    driver.Start();
    OpenCategory(driver, game.category);
    Measurement measurement(driver);
    const double opening = OpenInRealTime(driver, game);
    measurement.Begin();
    PlayOpenGame(driver, game);
    driver.WaitUntil("the game's ending", HasGameEnded);
    driver.Wait(EndingSeconds);
    Row row = measurement.Finish();
    row.opening = opening;
    return row.Write();
}

std::string MeasureLaunch(Vec2i screenSize, const CoreLimit& limit) {
    std::array<int, 2> ends{};
    Require(pipe(ends.data()) == 0, "Can't make a pipe");
    std::fflush(stdout);
    const std::string size = fmt::format("{}x{}", screenSize.x, screenSize.y);
    const Clock::time_point launched = Clock::now();
    const pid_t child = fork();
    Require(child >= 0, "Can't start a process");
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        if (!limit.Apply()) _exit(127);
        execl("/proc/self/exe", "pimble-drive", "first-picture", "--size", size.c_str(), nullptr);
        _exit(127);
    }
    const std::string answer = AwaitAnswer(child, ends);
    const std::size_t lastLine = answer.find_last_of('\n', answer.size() - 2);
    const auto nanoseconds = std::stoll(answer.substr(lastLine == std::string::npos ? 0 : lastLine + 1));
    const Clock::time_point pictured{std::chrono::nanoseconds(nanoseconds)};
    return fmt::format("{}", std::chrono::duration<double>(pictured - launched).count());
}

/// The parents' zone at rest, in real time.
std::string MeasureStillScreen(const BenchOptions& options) {
    Driver driver(DriverOptions(options.screenSize));
    driver.Start();
    SettleInMenu(driver);
    driver.TapWhenReady("Parents");
    PassGate(driver);
    WaitUntilSettled(driver, "ParentalZone");
    driver.Wait(2 * EntranceSeconds);
    const double before = ProcessorSeconds();
    const Graphics::Stats atStart = Graphics::GetStats();
    const Clock::time_point start = Clock::now();
    driver.Wait(options.stillSeconds);
    const double seconds = SecondsSince(start);
    const int frames = RoundToInt(static_cast<float>(seconds) / Time::FrameSeconds);
    const Graphics::Stats atEnd = Graphics::GetStats();
    return fmt::format("{} {} {} {}", (ProcessorSeconds() - before) / seconds,
                       atEnd.framesRasterized - atStart.framesRasterized, frames,
                       ShareDrawn(atEnd.pixelsRasterized - atStart.pixelsRasterized, frames));
}

/// Plays the games in turn in one run, on the virtual clock, and answers the memory after a tenth of them and after
/// all of them. A frame in thirty is rasterized, so that pictures go to the device and leave it as in the app.
std::string MeasureLongRun(const BenchOptions& options, const std::vector<GameEntry>& games) {
    constexpr int FramesPerPicture = 30;
    Driver driver({.screenSize = options.screenSize});
    int frames = 0;
    driver.WatchFrames([&] {
        if (++frames % FramesPerPicture == 0) Graphics::Rasterize();
    });
    driver.Start();
    const int early = std::max(1, options.longRunGames / 10);
    double earlyMegabytes = 0;
    std::string category;
    for (int played = 1; played <= options.longRunGames; ++played) {
        const GameEntry& game = games[static_cast<std::size_t>(played - 1) % games.size()];
        if (Scenes::ActiveName() == "Submenu" && game.category != category) ReturnToMenu(driver);
        category = game.category;
        OpenGame(driver, game);
        PlayOpenGame(driver, game);
        driver.WaitUntil("the game's ending", HasGameEnded);
        WaitUntilSettled(driver, "Submenu");
        driver.Wait(EntranceSeconds);
        // What the driver heard is of no use here, and would grow with the run as the app doesn't.
        driver.TakeClips();
        for (const Log::Level level : {Log::Level::Message, Log::Level::Warning, Log::Level::Error}) {
            driver.TakeLog(level);
        }
        if (played == early) earlyMegabytes = ResidentMegabytes();
        if (options.longRunOnly) {
            fmt::print("After {} games ({}): {:.0f} MB{}\n", played, game.id, ResidentMegabytes(), HeapFigures());
            std::fflush(stdout);
        }
    }
    return fmt::format("{} {} {}", early, earlyMegabytes, ResidentMegabytes());
}

std::vector<GameEntry> OneOfEachKind(const std::vector<GameEntry>& games) {
    std::vector<GameEntry> kinds;
    for (const GameEntry& game : games) {
        const auto same = [&](const GameEntry& kind) {
            return kind.scene == game.scene && kind.definitionClass == game.definitionClass;
        };
        if (std::ranges::none_of(kinds, same)) kinds.push_back(game);
    }
    return kinds;
}

constexpr const char* RowFormat = "{:<38}{:>7}{:>11}{:>11}{:>10}{:>8}{:>10}{:>8}{:>7}{:>7}{:>8}{:>10}{:>7}  {}\n";

void PrintRow(const std::string& scene, const Row& row, const Row& floor, const std::string& game = "") {
    constexpr double Milliseconds = 1000;
    fmt::print(RowFormat, scene, row.frames, fmt::format("{:.2f}", row.frame * Milliseconds),
               fmt::format("{:.2f}", row.slowFrame * Milliseconds), fmt::format("{:.1f}%", row.late * 100),
               fmt::format("{:.1f}", row.slowFrame / floor.frame), fmt::format("{:.3f}", row.work * Milliseconds),
               fmt::format("{:.1f}%", row.drawn * 100), fmt::format("{:.2f}", row.cores),
               fmt::format("{:.0f}", row.peak), fmt::format("{:+.0f}", row.peak - floor.peak),
               fmt::format("{:.0f}", row.textures),
               row.opening < 0 ? "" : fmt::format("{:.0f}", row.opening * Milliseconds), game);
}

/// Runs the long run through `run`, which answers what the measurement that it is given answered.
void PrintLongRun(const BenchOptions& options, const std::vector<GameEntry>& kinds,
                  const std::function<std::string(const std::function<std::string()>&)>& run) {
    std::istringstream figures(run([&] { return MeasureLongRun(options, kinds); }));
    int early = 0;
    double earlyMegabytes = 0, lateMegabytes = 0;
    figures >> early >> earlyMegabytes >> lateMegabytes;
    fmt::print("Memory after {} games: {:.0f} MB, after {}: {:.0f} MB ({:+.1f}%)\n", early, earlyMegabytes,
               options.longRunGames, lateMegabytes, (lateMegabytes / earlyMegabytes - 1) * 100);
}

void RunLongRun(const BenchOptions& options, const std::vector<GameEntry>& kinds) {
    Require(options.longRunGames > 0 && !kinds.empty(), "The long run needs games");
    fmt::print("{} games, one of each of {} kinds in turn, at {}x{}:\n", options.longRunGames, kinds.size(),
               options.screenSize.x, options.screenSize.y);
    // In this process, so that a heap profiler that follows no fork sees it.
    PrintLongRun(options, kinds, [](const std::function<std::string()>& measure) { return measure(); });
}

}  // namespace

void RunBench(const BenchOptions& options) {
    int failures = 0;
    const auto attempt = [&](const std::string& what, const std::function<void()>& measure) {
        try {
            measure();
        } catch (const std::exception& error) {
            fmt::print("{} FAILED: {}\n", what, error.what());
            ++failures;
        }
        std::fflush(stdout);
    };
    const std::vector<GameEntry> kinds = OneOfEachKind(options.games);
    if (options.longRunOnly) return RunLongRun(options, kinds);
    const CoreLimit limit(options.cores);
    const auto inOwnProcess = [&](const std::function<std::string()>& measure) { return InOwnProcess(limit, measure); };

    const double loadAverage = LoadAverage();
    const Row floor = Row::Read(inOwnProcess([&] { return MeasureFloor(options); }));
    fmt::print("At {}x{}, load average {:.1f}; each process on {} {} cores, with {} rasterizer threads.\n",
               options.screenSize.x, options.screenSize.y, loadAverage,
               options.cores == 0 ? "all" : fmt::format("{} of the", limit.Cores()), limit.Allowed(),
               floor.rasterizerThreads);
    fmt::print(
        "Times in ms, memory in MB; a frame is rasterized as the window would show it, one that is the same as "
        "the last not at all.\n");
    fmt::print(RowFormat, "scene", "frames", "frame p50", "frame p99", "> 16.7", "/floor", "work p50", "drawn", "cores",
               "peak", "+floor", "textures", "open", "game");
    PrintRow("floor", floor, floor);
    const std::vector<std::pair<std::string, std::function<std::string()>>> scenes{
        {"MainMenu", [&] { return MeasureMainMenu(options); }},
        {"Submenu", [&] { return MeasureGameList(options); }},
        {"ParentalZone", [&] { return MeasureParentsZone(options); }},
    };
    for (const auto& [scene, measure] : scenes) {
        attempt(scene, [&] { PrintRow(scene, Row::Read(inOwnProcess(measure)), floor); });
    }
    std::vector<double> openings;
    for (const GameEntry& game : kinds) {
        const std::string kind = game.scene + ": " + game.definitionClass;
        attempt(kind, [&] {
            const Row row = Row::Read(inOwnProcess([&] { return MeasureGame(options, game); }));
            openings.push_back(row.opening);
            PrintRow(kind, row, floor, game.id);
        });
    }

    fmt::print("\n");
    attempt("Launch", [&] {
        fmt::print("Launch to first picture: {:.0f} ms\n", std::stod(MeasureLaunch(options.screenSize, limit)) * 1000);
    });
    if (!openings.empty()) {
        fmt::print("Tile tap to first frame of the game: median {:.0f} ms, longest {:.0f} ms\n",
                   Percentile(openings, 50) * 1000, Percentile(openings, 100) * 1000);
    }
    attempt("Still screen", [&] {
        std::istringstream figures(inOwnProcess([&] { return MeasureStillScreen(options); }));
        double cores = 0, drawn = 0;
        int rasterized = 0, frames = 0;
        figures >> cores >> rasterized >> frames >> drawn;
        fmt::print(
            "Processor use on the parents' zone at rest: {:.3f} cores ({} of {} frames rasterized, {:.1f}% of "
            "the pixels per frame)\n",
            cores, rasterized, frames, drawn * 100);
    });
    if (options.longRunGames > 0 && !kinds.empty()) {
        attempt("Long run", [&] { PrintLongRun(options, kinds, inOwnProcess); });
    }
    fmt::print("Load average at the end: {:.1f}\n", LoadAverage());
    Require(failures == 0, fmt::format("{} of the measurements failed", failures));
}

void PrintFirstPicture(Vec2i screenSize) {
    Driver driver(DriverOptions(screenSize));
    driver.Start();
    Graphics::ReadScreen();
    fmt::print("{}\n", std::chrono::nanoseconds(Clock::now().time_since_epoch()).count());
    std::fflush(stdout);
}

}  // namespace Morwick::Drive
