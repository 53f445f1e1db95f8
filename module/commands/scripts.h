// The calculator scripts of Orvscripts.cfg, which bindings call by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "module/commands/action.h"
#include "platform/text.h"

namespace wisptap {

inline constexpr size_t kMaxScriptName = 63;

// The scripts file as it was at one moment. It is read once, however many bindings ask.
class ScriptLibrary {
 public:
  explicit ScriptLibrary(const std::string& path);
  ScriptLibrary(const ScriptLibrary&) = delete;
  ScriptLibrary& operator=(const ScriptLibrary&) = delete;

  // The text under the first heading that begins "[name]", in any case; empty when there is none.
  std::string_view ReadScriptFromFile(std::string_view name) const;

 private:
  const std::string content_;
  std::map<std::string_view, std::string_view, decltype(platform::LessNoCase)> textByName_;
};

// Rewrites a gauge author's "(M:Event)" and its event names to read the variable WT.Mouse, so that a script
// can be copied from a gauge as it is.
void ExpandScriptMouseTokens(std::string& text);

// Compiles the text as the action's script. With no text, or one that does not compile, it has none.
void AttachScript(WisptapAction& action, std::string_view text);

}
