// Command lines built by the standard Windows rules, the ones CommandLineToArgvW (and the C
// runtime's argv parser) reverse, so every argument arrives as exactly one argument.
#pragma once
#include <string>
#include <vector>

// One argument, quoted only when it needs to be (empty, or holds a space, tab, newline,
// vertical tab or quote). UTF-8 in, UTF-8 out: the rules only look at ASCII characters.
std::string quoteArgument(const std::string& argument);

// The program name followed by the quoted arguments, separated by single spaces. The program
// name is always put in quotes: it is parsed by a simpler rule (up to the closing quote, no
// backslash escapes), and a path cannot hold a quote.
std::string buildCommandLine(const std::string& program, const std::vector<std::string>& args);
