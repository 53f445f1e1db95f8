// Tells the scripted flight, and holds each step to its effect.
#pragma once

#include <string>

#include "platform/gdiplus.h"

namespace demo {

void Chapter(const char* title);

// Tells what was done and what came of it; throws when that is not what was expected.
void Step(const char* action, const std::string& effect, const std::string& expected);

// Writes build/pictures/demo/NAME.png.
void KeepPicture(Gdiplus::Image& picture, const std::string& name);

}
