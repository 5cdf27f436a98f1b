#include "script.h"

#include <limits>
#include <string_view>

namespace scenario {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Expected texts are compared byte for byte, so a file that is not UTF-8 is refused rather than
// compared in some other encoding. Only the shortest form of each character counts, and only
// characters up to U+10FFFF that are not surrogates: the bounds of each sequence's second byte.
bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t more;
        unsigned char secondMin = 0x80;
        unsigned char secondMax = 0xBF;
        if (lead < 0x80)
            more = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            more = 1;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            if (lead == 0xE0)
                secondMin = 0xA0;  // below U+0800: overlong
            if (lead == 0xED)
                secondMax = 0x9F;  // U+D800..U+DFFF: surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            if (lead == 0xF0)
                secondMin = 0x90;  // below U+10000: overlong
            if (lead == 0xF4)
                secondMax = 0x8F;  // above U+10FFFF
        } else
            return false;
        if (text.size() - i - 1 < more)
            return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (k == 1 ? next < secondMin || next > secondMax : (next >> 6) != 0x2)
                return false;
        }
        i += more + 1;
    }
    return true;
}

// The word at `i`, quoted or bare, into `word`; `i` is left after it.
void readWord(std::string_view line, std::size_t& i, int number, std::string& word)
{
    word.clear();
    if (line[i] != '"') {
        while (i < line.size() && !isBlank(line[i]) && line[i] != '#') {
            if (line[i] == '"')
                throw ScriptError{number, "a quote inside a word"};
            word += line[i++];
        }
        return;
    }
    ++i;
    while (true) {
        if (i == line.size())
            throw ScriptError{number, "a quote is not closed"};
        const char c = line[i++];
        if (c == '"')
            break;
        if (c != '\\') {
            word += c;
            continue;
        }
        const char escaped = i < line.size() ? line[i++] : '\0';
        if (escaped == '"' || escaped == '\\')
            word += escaped;
        else if (escaped == 'n')
            word += '\n';
        else
            throw ScriptError{number, "unknown escape in quotes (only \\\" \\\\ \\n)"};
    }
    if (i < line.size() && !isBlank(line[i]) && line[i] != '#')
        throw ScriptError{number, "text right after a closing quote"};
}

// The line's words into `line.words`, whose room is kept from line to line: a long file of short
// lines then reads without allocating. Past the limit the words are read into one spare word and
// only counted.
void splitLine(std::string_view text, int number, ScriptLine& line, const WordLimit& limit)
{
    line.words.clear();
    line.wordCount = 0;
    std::size_t keep = limit ? limit(line.words) : std::numeric_limits<std::size_t>::max();
    std::string spare;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        if (i == text.size() || text[i] == '#')
            return;
        ++line.wordCount;
        if (line.words.size() >= keep) {
            readWord(text, i, number, spare);
            continue;
        }
        line.words.emplace_back();
        readWord(text, i, number, line.words.back());
        if (line.words.size() == keep && limit)
            keep = limit(line.words);
    }
}

}  // namespace

ScriptReader::ScriptReader(std::string_view text) : rest_(text)
{
    // Some editors begin a UTF-8 file with a byte-order mark; it is not part of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (rest_.starts_with(kByteOrderMark))
        rest_.remove_prefix(kByteOrderMark.size());
    if (!isUtf8(rest_))
        throw ScriptError{0, "the file is not UTF-8"};
}

bool ScriptReader::next(ScriptLine& line, const WordLimit& limit)
{
    while (!rest_.empty()) {
        const std::size_t end = rest_.find('\n');
        std::string_view text = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        if (number_ == std::numeric_limits<int>::max())
            throw ScriptError{0, "the file has more lines than can be counted"};
        ++number_;
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        if (text.size() > kMaxLineBytes)
            throw ScriptError{number_, "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes"};
        splitLine(text, number_, line, limit);
        if (!line.words.empty()) {
            line.number = number_;
            return true;
        }
    }
    return false;
}

std::vector<ScriptLine> splitScript(const std::string& text)
{
    std::vector<ScriptLine> lines;
    ScriptReader reader(text);
    ScriptLine line;
    while (reader.next(line))
        lines.push_back(line);
    return lines;
}

}  // namespace scenario
