// The hands and eyes of the scripted flight.
#pragma once

#include "demo/sample_flight.h"
#include "standin/gauges/text_watch.h"

namespace demo {

// Presses and releases a key chord or a button.
void Tap(SampleFlight& flight, const std::string& input);

// Flies on until the view stands still, and describes it.
std::string ViewAtRest(SampleFlight& flight);

// Works a gauge by what it reads there, while no other is open. Each click waits for what comes of it.
class GaugeUser {
 public:
  GaugeUser(SampleFlight& flight, standin::GaugeWindow& window)
      : flight_(flight), window_(window), texts_(flight.gauges.Dialmark()) {}

  // The topmost text that holds that piece, without blanks around it; empty when there is none.
  std::string Read(const std::string& piece) const;

  // These two throw when the text is not there.
  void Click(const std::string& piece, standin::Button button = standin::Button::Left);
  void ClickMenu(const std::string& caption);
  void ClickAt(POINT place, standin::Button button = standin::Button::Left);
  void ClickWithKey(int key, POINT place);

  void KeepPicture(const std::string& name) const;

 private:
  SampleFlight& flight_;
  standin::GaugeWindow& window_;
  standin::TextWatch texts_;
};

}
