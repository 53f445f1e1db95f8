// Files that look like INI files but hold free text, which Windows' profile functions would mangle.
#pragma once

#include <string_view>
#include <vector>

namespace wisptap {

struct TextSection {
  std::string_view heading;  // a line that begins with "[", with its line break
  std::string_view body;     // up to the next heading
};

// Together the sections hold every byte of the text. What stands before the first heading has an empty one.
std::vector<TextSection> SplitSections(std::string_view text);

// Cuts the first line, with its line break, off the text.
std::string_view TakeLine(std::string_view& text);

}
