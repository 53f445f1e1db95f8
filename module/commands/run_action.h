// Carries out an action: its script first, and then, unless the script cancels, what it does to its target.
#pragma once

#include "module/commands/action.h"

namespace wisptap {

enum class Half { Press, Release };

// The local variables through which a script learns why it runs, and answers:
//   WT.Event   1 at the press, one more at each repeat, 0 at the release
//   WT.Mouse   the character of the mouse event that the script stands in for
//   WT.Result  a script that makes it negative cancels the action
void RegisterScriptVariables();

// A target whose module has been unloaded is left alone. The count is 0 outside repeats.
void RunWisptapAction(WisptapAction& action, Half half, uint32_t count = 0);

}
