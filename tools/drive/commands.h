#pragma once

#include <string>

namespace drive {

class Driver;

// Runs one command line and gives its answer: a line of JSON with "ok", "errors" and, when the command
// could not be carried out, "error".
std::string RunCommand(Driver& driver, const std::string& line);

// The commands, a line each.
std::string DescribeCommands();

}  // namespace drive
