// Writing a label's text from inside a handler.
#pragma once

#include <string>
#include <string_view>

namespace kuflomat {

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
    std::char_traits<char>::copy(label.data(), text.data(), text.size());
#else
    label.assign(text.data(), text.size());
#endif
}

}  // namespace kuflomat
