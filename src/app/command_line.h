#pragma once

#include <span>
#include <string>
#include <string_view>

#include "runtime/core/math.h"

namespace Morwick {

/// What the app's command line asks for.
struct CommandLine {
    static const char* const Usage;

    /// Takes the arguments after the program's name. Throws `ArgumentError`.
    static CommandLine Parse(std::span<const std::string> arguments);

    bool help = false;
    bool version = false;
    bool fullscreen = false;
    Vec2i size{0};  ///< Zero when none is given.
};

/// Reads "1920x1080". Throws `ArgumentError`, also for a size that no screen has.
Vec2i ParseScreenSize(std::string_view text);

}  // namespace Morwick
