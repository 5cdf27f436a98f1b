// The files the runner is given: their names as the command line's bytes, whatever their
// encoding, and their texts.
#pragma once

#include <string>
#include <vector>

namespace scenario {

// The file names given after the program's name.
std::vector<std::string> fileArguments(int argc, char** argv);

// The whole file, or a ScriptError when it cannot be read.
std::string readScriptFile(const std::string& path);

}  // namespace scenario
