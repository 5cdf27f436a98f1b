// The scenario runner's reading of a file into lines of words: any bytes either split or give a
// ScriptError, and whatever splits reads the same again once written back with quotes.
#include "check.h"
#include "script.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

std::string quoted(const std::string& word)
{
    std::string out = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string writtenBack(const std::vector<scenario::ScriptLine>& lines)
{
    std::string text;
    for (const auto& line : lines) {
        for (const auto& word : line.words)
            text += quoted(word) + " ";
        text += "# written back\n";
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int physicalLines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;

    std::vector<scenario::ScriptLine> lines;
    try {
        lines = scenario::splitScript(text);
    } catch (const scenario::ScriptError& e) {
        require(e.line >= 0 && e.line <= physicalLines, "error on a line that does not exist");
        require(!e.message.empty(), "error without a message");
        return 0;
    }

    int previous = 0;
    for (const auto& line : lines) {
        require(line.number > previous && line.number <= physicalLines, "line numbers out of order");
        require(!line.words.empty(), "an empty line was kept");
        previous = line.number;
    }

    std::vector<scenario::ScriptLine> again;
    try {
        again = scenario::splitScript(writtenBack(lines));
    } catch (const scenario::ScriptError& e) {
        require(false, "the written-back file does not split: " + e.message);
    }
    require(again.size() == lines.size(), "the written-back file has other lines");
    for (std::size_t i = 0; i < lines.size(); ++i)
        require(again[i].words == lines[i].words, "the written-back file has other words");
    return 0;
}
