// The scenario runner's reading of a file into lines of words: any bytes either split or give a
// ScriptError, only UTF-8 splits, and whatever splits reads the same again once written back with
// quotes.
#include "check.h"
#include "script.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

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

// UTF-8 read another way than the runner does: take each sequence's length from its lead byte
// alone, decode it, and keep it only when it is a character (no surrogate, at most U+10FFFF)
// whose shortest form has exactly that length.
bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || text.size() - i < length)
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const std::size_t shortest = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (shortest != length || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int physicalLines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;

    // A byte-order mark at the start is no part of the text.
    std::string_view body = text;
    if (body.starts_with("\xEF\xBB\xBF"))
        body.remove_prefix(3);
    const bool utf8 = isUtf8(body);

    std::vector<scenario::ScriptLine> lines;
    try {
        lines = scenario::splitScript(text);
    } catch (const scenario::ScriptError& e) {
        require(e.line >= 0 && e.line <= physicalLines, "error on a line that does not exist");
        require(!e.message.empty(), "error without a message");
        require(utf8 == (e.message != "the file is not UTF-8"), "UTF-8 judged otherwise than by decoding");
        return 0;
    }
    require(utf8, "a file that is not UTF-8 was split");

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
