/*
 * Turns the program's arguments into a CommandLine, or throws ArgumentError at the first bad one.
 * Parse walks them once and passes the text after --size to ParseScreenSize, which has ParseSide
 * check both sides. Acting on the options is left to the caller.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <charconv>

#include "runtime/core/errors.h"

namespace Morwick {

namespace {

constexpr int ShortestSide = 240;
constexpr int LongestSide = 8192;

/// 0 unless the whole text is a possible length of a side.
int ParseSide(std::string_view text) {
    // Stays 0 when the number overflows, as from_chars then leaves it alone.
    int side = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, side).ptr == end && side >= ShortestSide && side <= LongestSide ? side : 0;
}

}  // namespace

const char* const CommandLine::Usage = R"(Usage: pimble [OPTION]...
Pimble Academy: letters, words and puzzles for children of 3 to 6.

  --fullscreen   fill the display
  --size WxH     open a window of this size, such as 1280x720
  --help         show this text
  --version      show the version

Settings are read from $XDG_CONFIG_HOME/pimble/config.json, and data is kept in $XDG_DATA_HOME/pimble/.
)";

CommandLine CommandLine::Parse(std::span<const std::string> arguments) {
    CommandLine line;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help") {
            line.help = true;
        } else if (*argument == "--version") {
            line.version = true;
        } else if (*argument == "--fullscreen") {
            line.fullscreen = true;
        } else if (*argument == "--size") {
            // Steps onto the value. After a last --size that is the end, and the empty text throws
            // before the loop could step further.
            line.size = ParseScreenSize(++argument == arguments.end() ? "" : *argument);
        } else {
            throw ArgumentError(fmt::format("Unknown option \"{}\"; try --help", *argument));
        }
    }
    return line;
}

Vec2i ParseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // For "1280x720" the cross is at 4. In "1280x720x2" the second part is "720x2", where
    // ParseSide stops short of the end and answers 0.
    const Vec2i size(ParseSide(text.substr(0, cross)),
                     cross == std::string_view::npos ? 0 : ParseSide(text.substr(cross + 1)));
    if (size.x == 0 || size.y == 0) {
        throw ArgumentError(
            fmt::format("\"{}\" is no size: give WIDTHxHEIGHT, each from {} to {}", text, ShortestSide, LongestSide));
    }
    return size;
}

}  // namespace Morwick
