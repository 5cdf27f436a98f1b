#include "script_files.h"

#include "script.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Under node a name reaches the module as a JavaScript string, and its file is opened by one: a
// name that is not UTF-8 would come out as another. kuflomat-scenario.js hands the worker each
// argument's bytes as they were given, and files are opened by their names' bytes.

// The number of arguments handed over as bytes, or -1 when the module runs without them.
EM_JS(int, kuflomat_byte_argument_count, (), {
    const data = require('worker_threads').workerData;
    return data && data.byteArguments ? data.byteArguments.length : -1;
});
EM_JS(int, kuflomat_byte_argument_length, (int i),
      { return require('worker_threads').workerData.byteArguments[i].length; });
EM_JS(void, kuflomat_byte_argument_copy, (int i, char* into),
      { HEAPU8.set(require('worker_threads').workerData.byteArguments[i], into); });
// Reads the regular file of that name into a buffer of its own and returns its length, or -1.
EM_JS(double, kuflomat_file_read, (const char* name, int length), {
    const fs = require('fs');
    const path = Buffer.from(HEAPU8.slice(name, name + length));
    try {
        if (!fs.statSync(path).isFile())
            return -1;
        Module.kuflomatFileRead = fs.readFileSync(path);
        return Module.kuflomatFileRead.length;
    } catch (error) {
        return -1;
    }
});
// The buffer kuflomat_file_read filled, copied into the module's memory (unless there is no room
// for it: null) and let go.
EM_JS(void, kuflomat_file_take, (char* into), {
    if (into)
        HEAPU8.set(Module.kuflomatFileRead, into);
    Module.kuflomatFileRead = null;
});
#endif

namespace scenario {

#ifdef __EMSCRIPTEN__

std::vector<std::string> fileArguments(int argc, char** argv)
{
    const int count = kuflomat_byte_argument_count();
    if (count < 0)
        return {argv + 1, argv + argc};
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        std::string name(static_cast<std::size_t>(kuflomat_byte_argument_length(i)), '\0');
        kuflomat_byte_argument_copy(i, name.data());
        names.push_back(std::move(name));
    }
    return names;
}

std::string readScriptFile(const std::string& path)
{
    const double size = kuflomat_file_read(path.data(), static_cast<int>(path.size()));
    if (size < 0)
        throw ScriptError{0, "cannot be read"};
    std::string text;
    try {
        text.resize(static_cast<std::size_t>(size));
    } catch (...) {
        kuflomat_file_take(nullptr);
        throw;
    }
    kuflomat_file_take(text.data());
    return text;
}

#else

std::vector<std::string> fileArguments(int argc, char** argv)
{
    return {argv + 1, argv + argc};
}

std::string readScriptFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw ScriptError{0, "cannot be read"};
    std::ifstream in(path, std::ios::binary);
    // Room for the whole file at once: a long file costs its length once, not the copies of a
    // string that grows as it is read.
    std::string text;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size < text.max_size())
        text.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (!in.is_open() || in.bad())
        throw ScriptError{0, "cannot be read"};
    return text;
}

#endif

}  // namespace scenario
