/*
 * Connects a set of radios to the panel system. Gauges read frequencies by token through LookUp, a
 * plain function that finds the radios through Radios::Get(), and key events change them through
 * Tune.
 */
#include "standin/radios.h"

#include <utility>

namespace standin {
namespace {

uint32_t FrequencyOf(uint32_t token) {
  const Radios& radios = Radios::Get();
  switch (token) {
    case 23: return radios.com[0].active;
    case 617: return radios.com[0].standby;
    case 870: return radios.com[1].active;
    case 871: return radios.com[1].standby;
    case 24: return radios.nav[0].active;
    case 872: return radios.nav[0].standby;
    case 27: return radios.nav[1].active;
    case 873: return radios.nav[1].standby;
    // Tokens that are not listed read as 0.
    default: return 0;
  }
}

void __stdcall LookUp(fsx::MODULE_VAR* variable) { variable->value.word = FrequencyOf(variable->token); }

void Swap(Radio& radio) { std::swap(radio.active, radio.standby); }

}

Radios::Radios(PanelSystem& panels) {
  panels.table.lookup_var = {LookUp};
  // There is one handler for key events, so this replaces any earlier one. It holds a pointer to
  // this object, which must therefore exist for as long as events arrive.
  panels.onKeyEvent = [this](KeyEvent event) { Tune(event); };
}

// A new COM or NAV frequency goes to standby and becomes active only by a swap. From the initial
// 0x2280 and 0x2150, event 0x10343 with 0x2375 and then 0x10344 leave 0x2375 active and 0x2280 on
// standby. Unlisted events change nothing.
void Radios::Tune(KeyEvent event) {
  switch (event.id) {
    case 0x10343: com[0].standby = event.value; break;
    case 0x1038B: com[1].standby = event.value; break;
    case 0x10344: Swap(com[0]); break;
    case 0x1038C: Swap(com[1]); break;
    case 0x1039F: transmitting = 1; break;
    case 0x103A0: transmitting = 2; break;
    case 0x1038F: nav[0].standby = event.value; break;
    case 0x10393: nav[1].standby = event.value; break;
    case 0x10390: Swap(nav[0]); break;
    case 0x10394: Swap(nav[1]); break;
    case 0x100B4: obs[0] = event.value; break;
    case 0x100B5: obs[1] = event.value; break;
    case 0x103AF: adf[0] = event.value; break;
    case 0x103FC: adf[1] = event.value; break;
  }
}

}
