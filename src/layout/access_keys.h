// Where an access key stands in its text: the first letter of the text that is the key, in
// either case. The front ends mark that letter (Qt's '&', the page's underline).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace layout {

// The byte offset in `text` (UTF-8) of the first character that is `letter`, ASCII letters
// matched in either case; npos when the text has none, or the key is empty.
constexpr std::size_t accessKeyAt(std::string_view text, std::string_view letter)
{
    if (letter.empty())
        return std::string_view::npos;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (std::size_t at = 0; at + letter.size() <= text.size(); ++at) {
        bool same = true;
        for (std::size_t i = 0; i < letter.size() && same; ++i)
            same = lower(text[at + i]) == lower(letter[i]);
        if (same)
            return at;
    }
    return std::string_view::npos;
}

// The key as one compares it with another: ASCII letters in lower case.
inline std::string foldedAccessKey(std::string_view letter)
{
    std::string folded(letter);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return folded;
}

}  // namespace layout
