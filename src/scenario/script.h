// Reading a scenario file: lines of words, with quotes, escapes and comments resolved.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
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
    std::vector<std::string> words;  // the words kept: all of them, or as many as the line may hold
    std::size_t wordCount = 0;       // all the words on the line
};

// The longest line a file may have, in bytes: a box line of the longest conversion report (a price
// field's 32767 characters of three bytes each, every one written with its escape) fits three
// times over, and the line is refused before it is split.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

// How many words a line may hold, given its words so far: asked first with none, then each time
// the line reaches the count last given. The words past it are read and counted, not kept, so
// that a line of a million words costs no more memory than the words its command takes.
using WordLimit = std::function<std::size_t(std::span<const std::string> words)>;

// A file's text, one non-empty line at a time. Words are separated by spaces or tabs; a word in
// double quotes may hold spaces and the escapes \" \\ \n; "#" outside quotes starts a comment.
// The text is read where it lies: it must outlive the reader.
class ScriptReader {
public:
    // Throws ScriptError when the text is not UTF-8.
    explicit ScriptReader(std::string_view text);
    // The next line with a word on it, into `line` (whose room is used again); false at the end of
    // the text. Throws ScriptError for a line longer than kMaxLineBytes.
    bool next(ScriptLine& line, const WordLimit& limit = {});

private:
    std::string_view rest_;
    int number_ = 0;
};

// All of a file's non-empty lines, as ScriptReader reads them.
std::vector<ScriptLine> splitScript(const std::string& text);

}  // namespace scenario
