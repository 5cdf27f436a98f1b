#include "script.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

namespace scenario {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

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

std::vector<std::string> splitLine(const std::string& line, int number)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (i == line.size() || line[i] == '#')
            return words;
        std::string word;
        if (line[i] == '"') {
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
        } else {
            while (i < line.size() && !isBlank(line[i]) && line[i] != '#') {
                if (line[i] == '"')
                    throw ScriptError{number, "a quote inside a word"};
                word += line[i++];
            }
        }
        words.push_back(word);
    }
}

}  // namespace

std::vector<ScriptLine> splitScript(const std::string& text)
{
    // Some editors begin a UTF-8 file with a byte-order mark; it is not part of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string_view body = text;
    if (body.starts_with(kByteOrderMark))
        body.remove_prefix(kByteOrderMark.size());
    if (!isUtf8(body))
        throw ScriptError{0, "the file is not UTF-8"};
    std::vector<ScriptLine> lines;
    std::istringstream in{std::string(body)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> words = splitLine(line, number);
        if (!words.empty())
            lines.push_back({number, std::move(words)});
    }
    return lines;
}

std::string readScriptFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw ScriptError{0, "cannot be read"};
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.is_open() || in.bad())
        throw ScriptError{0, "cannot be read"};
    return text;
}

}  // namespace scenario
