// Writing a label's text from inside a handler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kuflomat {

// The longest text copyShort copies.
inline constexpr std::size_t kShortText = 32;

// Copies n <= longest <= kShortText bytes in words, without a call: in WebAssembly a copy of a
// length known only at run time is otherwise a call into the C library's byte loops, dearer than
// the text.
template <std::size_t longest = kShortText>
[[gnu::always_inline]] inline void copyShort(char* to, const char* from, std::size_t n) noexcept
{
    static_assert(longest <= kShortText);
    // Two blocks that overlap in the middle: every byte is written once or twice, the same.
    const auto words = [](char* t, const char* f, std::size_t count, auto word) {
        decltype(word) head, tail;
        std::memcpy(&head, f, sizeof head);
        std::memcpy(&tail, f + count - sizeof tail, sizeof tail);
        std::memcpy(t, &head, sizeof head);
        std::memcpy(t + count - sizeof tail, &tail, sizeof tail);
    };
    struct Sixteen {
        std::uint64_t low, high;
    };
    if (longest >= 16 && n >= 16)
        words(to, from, n, Sixteen{});
    else if (n >= 8)
        words(to, from, n, std::uint64_t{});
    else if (n >= 4)
        words(to, from, n, std::uint32_t{});
    else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

// Replaces a label's text; only a text longer than the label's storage allocates.
//
// In WebAssembly, where exceptions are the module's script's, a call that may raise from inside a
// handler's guard goes out through that script and back, which cost a day tick more than its
// arithmetic. emscripten's library assigns a text out of line, a call that may raise, even when the
// storage holds the text; setting the size in line and copying calls out only to grow the storage.
// Elsewhere a guarded call costs nothing until something is raised.
[[gnu::always_inline]] inline void writeLabel(std::string& label, std::string_view text)
{
#if defined(_LIBCPP_VERSION)
    label.__resize_default_init(text.size());
    if (text.size() <= kShortText) [[likely]]
        copyShort(label.data(), text.data(), text.size());
    else
        std::char_traits<char>::copy(label.data(), text.data(), text.size());
#else
    label.assign(text.data(), text.size());
#endif
}

}  // namespace kuflomat
