// kuflomat-scenario FILE...: plays each scenario file against the game core and reports.
// Exit code: 0 all passed, 1 some failed, 2 some file could not be read, parsed or held in memory,
// or asks for more than the runner's limits.
#include "commands.h"
#include "runner.h"
#include "script.h"
#include "script_files.h"

#include <exception>
#include <iostream>
#include <new>
#include <string>

namespace {

constexpr const char* kOutOfMemory = "out of memory: the runner could not hold the file and its game";

std::string at(const std::string& file, int line)
{
    return line > 0 ? file + ":" + std::to_string(line) : file;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: kuflomat-scenario FILE...\n";
        return 2;
    }
    int passed = 0;
    int failed = 0;
    bool unusable = false;
    for (const std::string& file : scenario::fileArguments(argc, argv)) {
        std::string script;
        try {
            script = scenario::readScriptFile(file);
            scenario::checkScript(script);
        } catch (const scenario::ScriptError& error) {
            std::cout << "FAIL " << at(file, error.line) << ": " << error.message << std::endl;
            ++failed;
            unusable = true;
            continue;
        } catch (const std::bad_alloc&) {
            std::cout << "FAIL " << file << ": " << kOutOfMemory << std::endl;
            ++failed;
            unusable = true;
            continue;
        }
        try {
            scenario::Runner(script).run();
            std::cout << "PASS " << file << std::endl;
            ++passed;
        } catch (const scenario::Failure& failure) {
            std::cout << "FAIL " << at(file, failure.line) << ": " << failure.message << std::endl;
            ++failed;
        } catch (const scenario::ScriptError& error) {
            // Past a limit while playing: the story asks too much, like one refused before it plays.
            std::cout << "FAIL " << at(file, error.line) << ": " << error.message << std::endl;
            ++failed;
            unusable = true;
        } catch (const std::bad_alloc&) {
            // Not the story's fault, and no verdict on it either.
            std::cout << "FAIL " << file << ": " << kOutOfMemory << std::endl;
            ++failed;
            unusable = true;
        } catch (const std::exception& error) {
            std::cout << "FAIL " << file << ": the runner stopped: " << error.what() << std::endl;
            ++failed;
        }
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return unusable ? 2 : failed > 0 ? 1 : 0;
}
