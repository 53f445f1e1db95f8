// Dialmark's numbered commands, for Wisptap bindings and other add-ons.

#include "gauges/chart/input/page_commands.h"
#include "platform/guard.h"

extern "C" void __stdcall OrvIMC(int32_t command, int32_t /*argument*/) {
  platform::Guarded([&] { chart::RunPageCommand(chart::PageCommand{command}); });
}
