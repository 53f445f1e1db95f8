/*
 * Prints the story of the scripted flight and ends it at the first step whose effect differs from
 * the expected text.
 */
#include "demo/scripted/narration.h"

#include <cstdio>
#include <stdexcept>

#include "standin/pictures.h"

namespace demo {

void Chapter(const char* title) { std::printf("\n%s\n", title); }

void Step(const char* action, const std::string& effect, const std::string& expected) {
  // Printed before the comparison, so that the actual effect of a failing step can still be read.
  std::printf("  %s\n      -> %s\n", action, effect.empty() ? "nothing" : effect.c_str());
  if (effect != expected) throw std::runtime_error("the last step should have given " + expected);
}

void KeepPicture(Gdiplus::Image& picture, const std::string& name) {
  standin::SavePicture(picture, "demo\\" + name);
  std::printf("      picture: %s.png\n", name.c_str());
}

}
