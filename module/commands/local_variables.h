// The two lists of Ventrix.cfg that are read again only when the file has changed.
#pragma once

#include <string>
#include <vector>

namespace wisptap {

inline constexpr char kBlacklistSection[] = "Blacklist";

// The modules that the blacklist marks "N", as far as their gauges have yet to be dumped.
extern std::vector<std::string> BlacklistModules;

// Gives the variables of [LocalVariables] their start values and fills BlacklistModules. While the file stays
// as it is, nothing happens, and the variables keep what the panels have made of them.
void LoadLocalVariablesAndBlacklist();

}
