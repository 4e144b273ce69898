#pragma once

#include <map>
#include <set>
#include <string>

namespace hn {

/// Lines of text under the headings "missing_keys", "missing_glyphs", "overflows", "overlaps", "unreachable" and
/// "faults".
using Findings = std::map<std::string, std::set<std::string>>;

/// Looks over what the current run shows; `where` starts each line.
void CheckScreen(const std::string& where, Findings& findings);

/// Looks over a language's whole table, also the texts that no tour comes past.
void CheckTable(int language, Findings& findings);

}  // namespace hn
