// Reading a scenario file: lines of words, with quotes, escapes and comments resolved.
#pragma once

#include <string>
#include <string_view>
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

// A file's text, one non-empty line at a time. Words are separated by spaces or tabs; a word in
// double quotes may hold spaces and the escapes \" \\ \n; "#" outside quotes starts a comment.
// The text is read where it lies: it must outlive the reader.
class ScriptReader {
public:
    // Throws ScriptError when the text is not UTF-8.
    explicit ScriptReader(std::string_view text);
    // The next line with a word on it, into `line` (whose room is used again); false at the end of
    // the text.
    bool next(ScriptLine& line);

private:
    std::string_view rest_;
    int number_ = 0;
};

// All of a file's non-empty lines, as ScriptReader reads them.
std::vector<ScriptLine> splitScript(const std::string& text);

// The whole file, or a ScriptError when it cannot be read.
std::string readScriptFile(const std::string& path);

}  // namespace scenario
