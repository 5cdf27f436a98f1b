// A table of names, where names of the main window may also be written "Main.Name".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scenario {

enum class Owner { MainWindow, Other };

// A design's window as a script names it: "ReklamaForm" is "Reklama".
inline std::string_view scriptWindowName(std::string_view designWindow)
{
    constexpr std::string_view kSuffix = "Form";
    return designWindow.ends_with(kSuffix) ? designWindow.substr(0, designWindow.size() - kSuffix.size())
                                           : designWindow;
}

inline Owner ownerOf(std::string_view designWindow)
{
    return designWindow == "MainForm" ? Owner::MainWindow : Owner::Other;
}

// A control as a script names it: bare in the main window ("Button1"), else after its window's
// name ("Reklama.Button1").
inline std::string scriptName(std::string_view designWindow, std::string_view control)
{
    if (ownerOf(designWindow) == Owner::MainWindow)
        return std::string(control);
    return std::string(scriptWindowName(designWindow)) + "." + std::string(control);
}

template <class T>
struct Named {
    std::string name;
    Owner owner;
    T value;
};

template <class T>
const T* lookUp(const std::vector<Named<T>>& table, const std::string& name)
{
    for (const Named<T>& entry : table)
        if (entry.name == name)
            return &entry.value;
    constexpr std::string_view kMain = "Main.";
    if (name.starts_with(kMain)) {
        const std::string bare = name.substr(kMain.size());
        for (const Named<T>& entry : table)
            if (entry.owner == Owner::MainWindow && entry.name == bare)
                return &entry.value;
    }
    return nullptr;
}

}  // namespace scenario
