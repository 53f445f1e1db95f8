// Loads Dialmark as the simulator does, and gives its gauges the windows of the panel configuration.
#pragma once

#include <list>
#include <optional>
#include <set>

#include "standin/gauges/gauge_window.h"
#include "standin/gauges/thread_watch.h"

namespace standin {

class GaugeHost : public Current<GaugeHost> {
 public:
  explicit GaugeHost(PanelSystem& panels);
  ~GaugeHost() { Unload(); }

  // With Ventrix or without, before it or after. No gauge is called until its window is opened, and a
  // GaugeWindow lasts until Unload, which closes it.
  void Load();
  void Unload();
  HMODULE Dialmark() const { return library_.get(); }

  // By the gauge's name in its header; throws when no window shows it.
  GaugeWindow& Window(std::string_view gauge);
  GaugeWindow& Chart() { return Window("Folioscope"); }
  GaugeWindow& CameraDialog() { return Window("CameraDialog"); }
  HWND MainWindowHandle() const { return mainWindow_.value().Handle(); }

  // Gives a gauge the first window that names it as FILE!NAME.
  void AddGauge(const std::string& file, fsx::GAUGEHDR& gauge);

  // Calls Dialmark's OrvIMC.
  void Command(int32_t command, int32_t argument = 0);

  void Frame();

  std::set<int> heldKeys;              // such as VK_CONTROL: Dialmark finds them held, without any keystroke
  std::optional<ThreadWatch> workers;  // while Dialmark is loaded

 private:
  PanelSystem& panels_;
  platform::UniqueLibrary library_;
  std::optional<ImportOverride> keyState_;
  std::optional<MainWindow> mainWindow_;
  std::list<GaugeWindow> windows_;
};

}
