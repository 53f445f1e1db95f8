// The stand-in draws no world, so its view and controls are shown as text.
#pragma once

#include <deque>
#include <string>

#include "demo/sample_flight.h"

namespace demo {

class TextPane {
 public:
  TextPane(HWND parent, const RECT& area, const std::string& text);
  void Show(const std::string& text);

 private:
  platform::Owned<HFONT, DeleteObject> font_;
  standin::UniqueWindow window_;
  std::string text_;
};

class Readouts {
 public:
  Readouts(HWND parent, const RECT& area) : pane_(parent, area, "") {}
  void Update(SampleFlight& flight);

 private:
  TextPane pane_;
  std::deque<std::string> received_;  // the latest last
};

}
