// The aircraft's radios, as gauges read them and key events tune them. Frequencies are binary-coded decimals.
#pragma once

#include "standin/panel_system.h"

namespace standin {

struct Radio {
  uint32_t active;
  uint32_t standby;
};

class Radios : public Current<Radios> {
 public:
  explicit Radios(PanelSystem& panels);

  // Each pair is radio 1 and radio 2.
  Radio com[2] = {{0x2280, 0x2150}, {0x2280, 0x2150}};
  Radio nav[2] = {{0x0800, 0x0805}, {0x0800, 0x0805}};
  uint32_t obs[2] = {};
  uint32_t adf[2] = {};
  int transmitting = 1;  // the COM radio that is selected

 private:
  void Tune(KeyEvent event);
};

}
