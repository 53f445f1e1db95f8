// Who gets an event or an input: groups are served by priority, and a maskable one hides what it holds from
// all that come later, the simulator included.
#pragma once

#include <map>
#include <optional>
#include <ostream>

#include "standin/simconnect/connection.h"

namespace standin {

// An event or an input that came through to the simulator.
struct Received {
  bool operator==(const Received&) const = default;

  std::string name;
  int32_t data;
};

inline std::ostream& operator<<(std::ostream& out, const Received& event) {
  return out << event.name << '(' << event.data << ')';
}

struct InputMapping {
  std::string input;
  DWORD downEvent, downValue, upEvent, upValue;
  bool maskable;
};

struct MenuItem {
  std::optional<DWORD> parent;
  std::string text;
  DWORD event;
  DWORD data;
};

class Events {
 public:
  explicit Events(Connection& connection) : connection_(connection) {}

  // What the client asks for.
  void Map(DWORD event, const std::string& name);
  void AddToGroup(DWORD group, DWORD event, bool maskable);
  void RemoveFromGroup(DWORD group, DWORD event) { groups_[group].members.erase(event); }
  void ClearGroup(DWORD group) { groups_[group].members.clear(); }
  void SetGroupPriority(DWORD group, DWORD priority);
  void MapInput(DWORD group, const InputMapping& mapping);
  void RemoveInput(DWORD group, const std::string& input);
  void ClearInputGroup(DWORD group) { inputGroups_[group].members.clear(); }
  void SetInputGroupPriority(DWORD group, DWORD priority);
  void SetInputGroupState(DWORD group, bool on) { inputGroups_[group].on = on; }
  void Subscribe(DWORD event, const std::string& name);
  void Unsubscribe(DWORD event) { subscriptions_.erase(event); }
  void Transmit(DWORD event, DWORD data, DWORD groupOrPriority, DWORD flags);
  void ForgetClient();

  // What the pilot and the simulator do.
  void Raise(const std::string& name, int32_t data);
  void PressInput(const std::string& input) { Input(input, true, std::nullopt); }
  void ReleaseInput(const std::string& input) { Input(input, false, std::nullopt); }
  void MoveInput(const std::string& input, int32_t position) { Input(input, true, position); }
  void ChooseMenuItem(const std::string& text);
  void RaiseSystemEvent(const std::string& name, DWORD data = 0);
  void RaiseFileEvent(const std::string& name, const std::string& path);
  void RaiseFrame();

  bool IsSubscribed(const std::string& name) const;

  // What came through to the simulator, oldest first. An input has data 0 when it is released.
  std::vector<Received> received;
  std::vector<Received> receivedInputs;
  std::vector<MenuItem> menu;

 private:
  template <class Members>
  struct Group {
    std::optional<DWORD> priority;  // without one it is never served
    bool on = false;                // input groups only
    Members members;
  };

  void Route(const std::string& name, DWORD data, DWORD firstPriority);
  void RaiseClientEvent(DWORD event, DWORD data, DWORD firstPriority);
  void Input(const std::string& input, bool down, std::optional<int32_t> position);
  void PostEvent(DWORD group, DWORD event, DWORD data);
  void PostToSubscribers(const std::string& name, fsx::MessageId id, DWORD data, std::string_view tail);

  Connection& connection_;
  std::map<DWORD, std::string> names_;
  std::map<DWORD, Group<std::map<DWORD, bool>>> groups_;  // each member with whether it is maskable
  std::map<DWORD, Group<std::vector<InputMapping>>> inputGroups_;
  std::map<DWORD, std::string> subscriptions_;
};

}
