#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace Morwick::Drive {

/// The commands, for the program's help.
extern const char* const ScriptHelp;

/// Runs the commands in order, printing to `output` what they show. Throws `Failure`, naming the command's line.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace Morwick::Drive
