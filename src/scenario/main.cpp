// kuflomat-scenario FILE...: plays each scenario file against the game core and reports.
// Exit code: 0 all passed, 1 some failed, 2 some file could not be read or parsed.
#include "commands.h"
#include "runner.h"
#include "script.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

std::string at(const std::string& file, int line) { return line > 0 ? file + ":" + std::to_string(line) : file; }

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
    for (int i = 1; i < argc; ++i) {
        const std::string file = argv[i];
        std::vector<scenario::Command> script;
        try {
            script = scenario::parseCommands(scenario::splitScript(scenario::readScriptFile(file)));
        } catch (const scenario::ScriptError& error) {
            std::cout << "FAIL " << at(file, error.line) << ": " << error.message << std::endl;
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
        } catch (const std::exception& error) {
            std::cout << "FAIL " << file << ": the runner stopped: " << error.what() << std::endl;
            ++failed;
        }
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return unusable ? 2 : failed > 0 ? 1 : 0;
}
