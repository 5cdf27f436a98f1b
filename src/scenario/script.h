// Reading a scenario file: lines of words, with quotes, escapes and comments resolved.
#pragma once

#include <string>
#include <vector>

namespace scenario {

// A problem that keeps a file from running at all: the runner exits 2.
struct ScriptError {
    int line;  // 0 when the file as a whole is at fault
    std::string message;
};

struct ScriptLine {
    int number;
    std::vector<std::string> words;
};

// Splits a file's text into its non-empty lines. Words are separated by spaces or tabs; a word in
// double quotes may hold spaces and the escapes \" \\ \n; "#" outside quotes starts a comment.
std::vector<ScriptLine> splitScript(const std::string& text);

// The whole file, or a ScriptError when it cannot be read.
std::string readScriptFile(const std::string& path);

}  // namespace scenario
