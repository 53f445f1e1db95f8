/*
 * Fills the PANELS table with plain functions, which carry no object and so find the current
 * PanelSystem through Self(). They read and change its public containers, and tell onKeyEvent and
 * onWindowChange what happened. A module registers a panel callback by name; its aircraft callback
 * is made from that on the first request, and from then on UpdateCallbacks drives it.
 */
#include "standin/panel_system.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace standin {
namespace {

PanelSystem& Self() { return PanelSystem::Get(); }

BOOL __stdcall IsWindowOpen(uint32_t ident) { return Self().openWindows.contains(ident); }

// The table's functions take only the window's ident, so opening and closing are two instances of
// one template.
template <bool Open>
BOOL __stdcall SetWindow(uint32_t ident) {
  Self().SetWindowOpen(ident, Open);
  return TRUE;
}

BOOL __stdcall ToggleWindow(uint32_t ident) {
  Self().SetWindowOpen(ident, !IsWindowOpen(ident));
  return TRUE;
}

uint32_t __stdcall TriggerKeyEvent(uint32_t event, uint32_t value) {
  // Recorded before the handler runs, so that an event triggered by the handler comes after the
  // one that caused it.
  Self().keyEvents.push_back({event, value});
  if (Self().onKeyEvent) Self().onKeyEvent({event, value});
  return 0;
}

int32_t __stdcall CheckVariable(const char* name) { return Self().FindVariable(name); }
int32_t __stdcall RegisterNamedVariable(const char* name) { return Self().RegisterVariable(name); }
// An id that was never given out, kNoNamedVariable included, makes at() throw instead of reading
// past the list.
double __stdcall GetVariable(int32_t id) { return Self().variables.at(id).value; }
void __stdcall SetVariable(int32_t id, double value) { Self().variables.at(id).value = value; }

// The id of an aircraft variable is its place among them; that of a unit is the id of its first variable.
template <class Matches>
int32_t FirstVariable(Matches matches) {
  const auto& variables = Self().aircraft.variables;
  const auto found = std::ranges::find_if(variables, matches);
  return found == variables.end() ? -1 : std::distance(variables.begin(), found);
}

int32_t __stdcall AircraftVariableId(const char* name) {
  return FirstVariable([&](const auto& entry) { return entry.first == name; });
}

// Variables with the same units share one id. If those at places 0 and 3 are both in feet, "feet"
// is 0 for both.
int32_t __stdcall UnitsId(const char* name) {
  return FirstVariable([&](const auto& entry) { return entry.second.units == name; });
}

double __stdcall ReadAircraftVariable(int32_t id, int32_t units, int32_t) {
  if (id < 0) return NAN;
  const Variable& variable = std::next(Self().aircraft.variables.begin(), id)->second;
  // Nothing is converted: the number is handed out only in the variable's own units, and any other
  // request gives NAN.
  return units == UnitsId(variable.units.c_str()) ? variable.number : NAN;
}

BOOL __stdcall RegisterCallback(const char* name, fsx::IPanelCCallback* panel) {
  // Makes an empty entry for a new name, so that first and repeated registrations take the same
  // path. The entry is erased before the releases, so a module that calls back from Release does
  // not find pointers that are on their way out. A null panel only unregisters.
  const PanelSystem::Callbacks old = Self().callbacks[name];
  Self().callbacks.erase(name);
  if (old.aircraft) old.aircraft->Release();
  if (old.panel) old.panel->Release();
  if (panel) {
    panel->AddRef();
    Self().callbacks[name].panel = panel;
  }
  return TRUE;
}

fsx::IAircraftCCallback* __stdcall GetAircraftCallback(const char* name) {
  const auto found = Self().callbacks.find(name);
  if (found == Self().callbacks.end()) return nullptr;
  PanelSystem::Callbacks& callbacks = found->second;
  // Later requests get the same object. The map keeps its reference until the name is registered
  // again; the caller gets none of its own.
  if (!callbacks.aircraft) callbacks.aircraft = callbacks.panel->CreateAircraftCCallback(/*container*/ 1);
  return callbacks.aircraft;
}

}

PanelSystem::PanelSystem(Aircraft& userAircraft) : aircraft(userAircraft) {
  table.is_panel_window_open = {IsWindowOpen};
  table.panel_window_open_ident = {SetWindow<true>};
  table.panel_window_close_ident = {SetWindow<false>};
  table.panel_window_toggle = {ToggleWindow};
  table.trigger_key_event = {TriggerKeyEvent};
  table.check_named_variable = {CheckVariable};
  table.register_named_variable = {RegisterNamedVariable};
  table.get_named_variable_value = {GetVariable};
  table.set_named_variable_value = {SetVariable};
  table.get_aircraft_var_enum = {AircraftVariableId};
  table.get_units_enum = {UnitsId};
  table.aircraft_varget = {ReadAircraftVariable};
  table.panel_register_c_callback = {RegisterCallback};
  table.panel_get_aircraft_c_callback = {GetAircraftCallback};
}

void PanelSystem::UpdateCallbacks() {
  for (const auto& [name, module] : callbacks) {
    // Modules whose aircraft callback nobody has requested have nothing to update.
    if (module.aircraft) module.aircraft->Update();
  }
}

void PanelSystem::SetWindowOpen(uint32_t ident, bool open) {
  // Both calls tell whether the set has changed, so opening an open window or closing a closed one
  // does not reach the handler.
  const bool changed = open ? openWindows.insert(ident).second : openWindows.erase(ident) != 0;
  if (changed && onWindowChange) onWindowChange(ident, open);
}

int32_t PanelSystem::FindVariable(const std::string& name) const {
  const auto found = std::ranges::find_if(
      variables, [&](const NamedVariable& variable) { return platform::EqualsNoCase(variable.name, name); });
  // The place in the list is the id, so variables may be appended but not removed or reordered
  // while a gauge holds an id.
  return found == variables.end() ? fsx::kNoNamedVariable : found - variables.begin();
}

int32_t PanelSystem::RegisterVariable(const std::string& name) {
  // Names are compared without regard to case: in an empty list "Alt" gets id 0, "ALT" finds the
  // same 0, and the next new name gets 1.
  if (FindVariable(name) == fsx::kNoNamedVariable) variables.push_back({name, 0});
  return FindVariable(name);
}

}
