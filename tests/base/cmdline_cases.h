// Arguments that the command-line quoting must carry through unchanged; shared by the host
// round trip and the check against the real CommandLineToArgvW.
#pragma once
#include <string>
#include <vector>

inline const std::vector<std::string>& trickyArguments() {
    static const std::vector<std::string> arguments = {
        "plain",
        "-ExecutionPolicy",
        "two words",
        "tab\there",
        "line\nbreak",
        "",
        "say \"hi\"",
        "\"",
        "\"\"",
        "\\\"",
        "trailing\\",
        "trailing\\\\",
        "with space\\",
        "with space\\\\",
        "back\\\"quote",
        "a\\\\\\\"b",
        "\\\\server\\share\\",
        "no\\space\\needs\\no\\quotes",
        "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Half-Life",
        "C:\\Program Files (x86)\\Steam\\steamapps\\common\\Half-Life\\",
        "C:\\Hry\\Slovenčina — TAB · Kavrin\\Kavrin-Config.ps1",
        "  leading and trailing  ",
    };
    return arguments;
}
