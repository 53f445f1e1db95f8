/*
 * Runs the gauge DLL through its life: Load fills its import table, calls its init and puts its
 * gauges into windows, and Unload takes this down again. The functions placed in the panel table
 * find their GaugeWindow by the gauge's name. Windows open and close through the callback set on
 * the panel system, which picks them by ident.
 */
#include "standin/gauges/gauge_host.h"

#include <stdexcept>

#include "platform/modules.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "shared/command_entry.h"
#include "standin/libraries.h"

namespace standin {
namespace {

GaugeWindow& WindowOf(const fsx::GAUGEHDR* gauge) { return GaugeHost::Get().Window(gauge->name); }

void __stdcall InstallMouseList(fsx::MOUSERECT* list, fsx::GAUGEHDR* gauge, fsx::PixelPair* size) {
  WindowOf(gauge).InstallMouseList(list, *size);
}

template <bool Registered>
void __stdcall RegisterMouseList(fsx::MOUSERECT*, fsx::GAUGEHDR* gauge) {
  WindowOf(gauge).RegisterMouseList(Registered);
}

SHORT WINAPI KeyState(int key) {
  // SHRT_MIN has just the top bit set, with which GetAsyncKeyState marks a key as down.
  return GaugeHost::Get().heldKeys.contains(key) ? SHRT_MIN : GetAsyncKeyState(key);
}

const fsx::GaugeLinkage<>& LinkageOf(HMODULE module) {
  return *Export<fsx::GaugeLinkage<>*>(module, "Linkage");
}

}

GaugeHost::GaugeHost(PanelSystem& panels) : panels_(panels) {
  panels.table.mouse_list_install = {InstallMouseList};
  panels.table.mouse_list_register = {RegisterMouseList<true>};
  panels.table.mouse_list_unregister = {RegisterMouseList<false>};
  panels.onWindowChange = [this](uint32_t ident, bool open) {
    for (GaugeWindow& window : windows_) {
      if (window.ident == ident) window.SetOpen(open);
    }
  };
}

void GaugeHost::Load() {
  Unload();
  library_ = LoadOrThrow(platform::SimulatorFolder() + "Gauges\\Dialmark.dll");
  workers.emplace(Dialmark());
  if (platform::FindImportSlot(Dialmark(), "user32.dll", "GetAsyncKeyState")) {
    keyState_.emplace(Dialmark(), "user32.dll", "GetAsyncKeyState", KeyState);
  }

  auto* imports = Export<fsx::GaugeImports*>(Dialmark(), "ImportTable");
  // Filled in before init runs, so that init already finds the panel table.
  if (imports->panelsId == fsx::kPanelsImportId) imports->panels = &panels_.table;
  const fsx::GaugeLinkage<>& linkage = LinkageOf(Dialmark());
  linkage.init();
  for (fsx::GAUGEHDR* const* gauge = linkage.Gauges(); *gauge; ++gauge) AddGauge("Dialmark", **gauge);
}

void GaugeHost::Unload() {
  if (workers) workers->Release();
  // The windows go while the DLL is still loaded, because their destructors call the gauge's
  // callback. The main window follows them, as destroying it would destroy its children too.
  for (GaugeWindow& window : windows_) window.Close();
  windows_.clear();
  mainWindow_.reset();
  // Makes a second Unload, or one before any Load, harmless.
  if (!library_) return;

  // A running worker would keep the DLL loaded, and the next Load would find its old state.
  workers->Wait();
  LinkageOf(Dialmark()).deinit();
  keyState_.reset();
  workers.reset();
  library_.reset();
}

GaugeWindow& GaugeHost::Window(std::string_view gauge) {
  for (GaugeWindow& window : windows_) {
    if (window.gauge.name == gauge) return window;
  }
  throw std::runtime_error("no panel window shows " + std::string(gauge));
}

void GaugeHost::AddGauge(const std::string& file, fsx::GAUGEHDR& gauge) {
  if (!mainWindow_) mainWindow_.emplace();
  for (const auto& declared : ReadPanelConfiguration(InstallPanelConfiguration(), MainWindow::kViewSize)) {
    // The first window that names the gauge wins. A gauge that no window names gets none, and
    // Window then throws for it.
    if (!platform::EqualsNoCase(declared.gauge, file + '!' + gauge.name)) continue;
    // A list keeps its elements in place, which matters because the window's user data points at
    // the GaugeWindow.
    GaugeWindow& window = windows_.emplace_back(panels_, *mainWindow_, declared, gauge);
    if (declared.visible) window.Open();
    // Brings the window in line with the panel system, also when its ident was open beforehand;
    // does nothing if it already agrees.
    window.SetOpen(panels_.openWindows.contains(window.ident));
    return;
  }
}

void GaugeHost::Command(int32_t command, int32_t argument) {
  Export<shared::CommandEntry*>(Dialmark(), shared::kCommandEntryName)(command, argument);
}

void GaugeHost::Frame() {
  for (GaugeWindow& window : windows_) window.Frame();
}

}
