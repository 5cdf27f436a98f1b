// Writes the windows' layout for the page as a C++ source that defines web::kWindowLayoutJson, at
// build time, under node: the designs are constant, so the page's module need not build their
// JSON at every start.
//
//   node kuflomat-layout-json.js OUTPUT.cpp
#include "window_layout.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kuflomat-layout-json OUTPUT.cpp\n");
        return 2;
    }
    const std::string json = web::windowLayoutJson();
    // A raw string's end mark the JSON cannot hold: it has no bare parenthesis before a quote.
    constexpr const char* kEnd = ")layout\"";
    if (json.find(kEnd) != std::string::npos) {
        std::fprintf(stderr, "kuflomat-layout-json: the layout holds the end mark %s\n", kEnd);
        return 1;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out,
                 "// Written by kuflomat-layout-json from the designs; do not edit.\n#include \"window_layout.h\"\n\n");
    std::fprintf(out, "extern const char web::kWindowLayoutJson[] = R\"layout(%s)layout\";\n", json.c_str());
    return std::fclose(out) == 0 ? 0 : 1;
}
