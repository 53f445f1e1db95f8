/*
 * Shows text in a static control inside another window. Readouts::Update composes its whole text
 * anew from the state of the flight and the last lines received, and leaves it to TextPane::Show
 * to find out whether anything changed.
 */
#include "demo/live/readouts.h"

#include "platform/text.h"

namespace demo {

using platform::Format;

// SS_NOPREFIX keeps an ampersand in the text from turning into an underline.
TextPane::TextPane(HWND parent, const RECT& area, const std::string& text)
    : font_(CreateFontA(/*pixels*/ -12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                        DEFAULT_QUALITY, FIXED_PITCH, "Lucida Console")),
      window_(CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFT | SS_NOPREFIX,
                            area.left, area.top, area.right - area.left, area.bottom - area.top, parent,
                            nullptr, nullptr, nullptr)) {
  SendMessageA(window_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  Show(text);
}

void TextPane::Show(const std::string& text) {
  // Most frames may change nothing, and setting the same text again would repaint the control for
  // no gain.
  if (text == text_) return;
  text_ = text;
  SetWindowTextA(window_.get(), text.c_str());
}

void Readouts::Update(SampleFlight& flight) {
  constexpr size_t kMostLines = 9;
  if (std::string news = flight.TakeReceived(); !news.empty()) received_.push_back(std::move(news));
  // A call adds at most one entry, so dropping one is enough: the tenth pushes out the oldest.
  if (received_.size() > kMostLines) received_.pop_front();

  const standin::View& view = flight.view;
  std::string text = "View\n  " + flight.DescribeView();
  text +=
      Format("\n  last world position %.5f %.5f, %.0f m; spot distance %.1f m", view.worldPosition.latitude,
             view.worldPosition.longitude, view.worldPosition.altitude, view.spotDistance);
  text += "\n\nAircraft\n  " + flight.DescribeRadios();
  text +=
      Format("\n  %s; L:CabinLight = %g", flight.aircraft["SIM ON GROUND"] ? "on the ground" : "in the air",
             flight.panels.Lvar("CabinLight"));
  text += "\n\nThe simulator received";
  for (const std::string& line : received_) text += "\n  " + line;
  pane_.Show(text);
}

}
