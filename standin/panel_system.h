// The simulator's panel system: the services of the PANELS table, and the module callbacks that it drives.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/fsx/panels.h"
#include "standin/aircraft.h"
#include "standin/current.h"

namespace standin {

struct KeyEvent {
  bool operator==(const KeyEvent&) const = default;

  uint32_t id;
  uint32_t value;
};

inline std::ostream& operator<<(std::ostream& out, const KeyEvent& event) {
  return out << std::hex << "0x" << event.id << "(0x" << event.value << ')' << std::dec;
}

class PanelSystem : public Current<PanelSystem> {
 public:
  explicit PanelSystem(Aircraft& aircraft);

  // One gauge frame for the modules.
  void UpdateCallbacks();

  void SetWindowOpen(uint32_t ident, bool open);

  // A local variable, which is made when it does not exist.
  int32_t RegisterVariable(const std::string& name);
  double& Lvar(const std::string& name) { return variables[RegisterVariable(name)].value; }
  int32_t FindVariable(const std::string& name) const;

  struct NamedVariable {
    std::string name;
    double value;
  };
  struct Callbacks {
    fsx::IPanelCCallback* panel = nullptr;
    fsx::IAircraftCCallback* aircraft = nullptr;
  };

  // Other parts of the stand-in fill in the services that are theirs.
  fsx::PANELS table{};

  Aircraft& aircraft;
  std::vector<KeyEvent> keyEvents;  // oldest first
  std::set<uint32_t> openWindows;
  std::vector<NamedVariable> variables;  // by id
  std::map<std::string, Callbacks> callbacks;

  // For the parts that act on key events and on windows opening and closing.
  std::function<void(KeyEvent)> onKeyEvent;
  std::function<void(uint32_t ident, bool open)> onWindowChange;
};

}
