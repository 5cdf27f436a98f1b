// A table of names, where names of the main window may also be written "Main.Name".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scenario {

enum class Owner { MainWindow, Other };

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
