// A libraryfolders.vdf as Steam writes it, for the detection tests and the fuzz target.
#pragma once
#include <string>
#include <vector>

// One library per path, backslashes doubled inside the values, tabs as Steam lays them out.
inline std::string libraryfoldersVdf(const std::vector<std::string>& paths) {
    std::string vdf = "\"libraryfolders\"\n{\n";
    for (size_t i = 0; i < paths.size(); ++i) {
        vdf += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"";
        for (char c : paths[i]) vdf += c == '\\' ? std::string("\\\\") : std::string(1, c);
        vdf += "\"\n\t\t\"label\"\t\t\"\"\n\t}\n";
    }
    return vdf + "}\n";
}
