#include "module/commands/scripts.h"

#include "module/commands/text_sections.h"
#include "module/core/simulator.h"
#include "platform/files.h"

namespace wisptap {
namespace {

constexpr size_t kMaxScriptLength = 32767;

struct Replacement {
  std::string_view what;
  std::string_view with;
};

constexpr Replacement kMouseTokens[] = {
    {"'LeftSingle'", "'l'"},
    {"'MiddleSingle'", "'m'"},
    {"'RightSingle'", "'r'"},
    {"'LeftRelease'", "'L'"},
    {"'MiddleRelease'", "'M'"},
    {"'RightRelease'", "'R'"},
    {"(M:Event)", "(L:WT.Mouse) chr "},
};

// What is looked for begins with a character that has no case.
size_t FindNoCase(std::string_view text, std::string_view what, size_t from = 0) {
  size_t at = text.find(what.front(), from);
  while (at != text.npos && !platform::StartsWithNoCase(text.substr(at), what)) {
    at = text.find(what.front(), at + 1);
  }
  return at;
}

void ReplaceAllNoCase(std::string& text, std::string_view what, std::string_view with) {
  for (size_t at = FindNoCase(text, what); at != text.npos; at = FindNoCase(text, what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

bool ReadsEventVariable(std::string_view text) {
  return FindNoCase(text, "(L:WT.Event)") != text.npos || FindNoCase(text, "(L:WT.Event,") != text.npos;
}

std::string Compile(const std::string& source) {
  const char* code = nullptr;
  uint32_t size = 0;
  if (!core::PanelServices().gauge_calculator_code_precompile(&code, &size, source.c_str()) || !code)
    return {};
  return {code, size};
}

}

ScriptLibrary::ScriptLibrary(const std::string& path) : content_(platform::ReadWholeFile(path).value_or("")) {
  for (const auto& [heading, body] : SplitSections(content_)) {
    const std::string_view text = body.substr(0, std::min(body.find('\0'), kMaxScriptLength));
    // A name may itself hold a "]", so each one could be the end of it.
    for (size_t end = heading.find(']'); end <= kMaxScriptName + 1; end = heading.find(']', end + 1)) {
      textByName_.emplace(heading.substr(1, end - 1), text);
    }
  }
}

std::string_view ScriptLibrary::ReadScriptFromFile(std::string_view name) const {
  const auto found = textByName_.find(name);
  return found == textByName_.end() ? "" : found->second;
}

void ExpandScriptMouseTokens(std::string& text) {
  for (const auto& [what, with] : kMouseTokens) ReplaceAllNoCase(text, what, with);
}

void AttachScript(WisptapAction& action, std::string_view text) {
  action.flags &= ~(flag::ScriptSeesRelease | flag::ScriptRan);
  if (text.empty()) return;

  std::string source(text);
  ExpandScriptMouseTokens(source);
  action.script = Compile(source);
  if (ReadsEventVariable(source) || action.mouseFlags & fsx::kAnyRelease) {
    action.flags |= flag::ScriptSeesRelease;
  }
}

}
