#include "module/commands/text_sections.h"

namespace wisptap {
namespace {

std::string_view Take(std::string_view& text, size_t length) {
  const std::string_view taken = text.substr(0, length);
  text.remove_prefix(taken.size());
  return taken;
}

std::string_view TakeBody(std::string_view& text) {
  std::string_view rest = text;
  while (!rest.empty() && !rest.starts_with('[')) TakeLine(rest);
  return Take(text, text.size() - rest.size());
}

}

std::vector<TextSection> SplitSections(std::string_view text) {
  std::vector<TextSection> sections;
  while (!text.empty()) {
    const std::string_view heading = text.starts_with('[') ? TakeLine(text) : "";
    sections.push_back({heading, TakeBody(text)});
  }
  return sections;
}

std::string_view TakeLine(std::string_view& text) {
  const size_t lineBreak = text.find('\n');
  return Take(text, lineBreak == text.npos ? text.size() : lineBreak + 1);
}

}
