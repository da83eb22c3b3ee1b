#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace peelbox::leveltool {

/// Runs one command line, given without the program's name, and returns the exit code:
/// 0 for success, 1 if a level is at fault, 2 for a line that is not understood.
int RunCommand(std::vector<std::string> arguments, std::ostream& output, std::ostream& errors);

} // namespace peelbox::leveltool
