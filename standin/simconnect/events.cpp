/*
 * Routes events and inputs through the client's groups in order of priority, and records the named
 * events and the inputs that no group masks. An input becomes a client event through its mapping,
 * and a client event with a name then takes the same path as one raised by the simulator. Menu
 * choices and system events skip the groups. Messages are only queued here; Connection::Deliver
 * hands them over.
 */
#include "standin/simconnect/events.h"

#include <algorithm>

#include "platform/text.h"

namespace standin {
namespace {

using platform::EqualsNoCase;
using platform::Format;

// Fills the group field of messages that reach the client without a group, from the menu or a
// subscription.
constexpr DWORD kNoGroup = 0xFFFFFFFF;

// A group that asks for a taken number gets the next free one.
void GivePriority(auto& groups, DWORD id, DWORD priority) {
  // Without the reset the group's own old number would count as taken, and asking again for 5
  // would move it to 6.
  groups[id].priority.reset();
  // With 1 and 2 taken by others, a request for 1 ends at 3. Priorities therefore stay unique and
  // the serving order is never a tie.
  while (std::ranges::any_of(groups, [&](const auto& other) { return other.second.priority == priority; })) {
    ++priority;
  }
  groups[id].priority = priority;
}

// The ids of the groups that are served from that priority on, in their order.
std::vector<DWORD> InServingOrder(const auto& groups, DWORD firstPriority) {
  std::vector<DWORD> ids;
  for (const auto& [id, group] : groups) {
    // An empty optional compares less than any number, so a group without a priority drops out
    // even when firstPriority is 0. The sort below relies on this when it dereferences.
    if (group.priority >= firstPriority) ids.push_back(id);
  }
  std::ranges::sort(ids, {}, [&](DWORD id) { return *groups.at(id).priority; });
  return ids;
}

}

void Events::Map(DWORD event, const std::string& name) {
  // emplace leaves an existing entry alone, so the first name stays in force after the complaint.
  if (!names_.emplace(event, name).second) connection_.Complain(Format("event %lu is mapped twice", event));
}

void Events::AddToGroup(DWORD group, DWORD event, bool maskable) {
  if (!names_.contains(event)) return connection_.Complain(Format("event %lu is not mapped", event));
  if (!groups_[group].members.emplace(event, maskable).second) {
    connection_.Complain(Format("event %lu is added to group %lu twice", event, group));
  }
}

void Events::SetGroupPriority(DWORD group, DWORD priority) { GivePriority(groups_, group, priority); }
void Events::SetInputGroupPriority(DWORD group, DWORD priority) {
  GivePriority(inputGroups_, group, priority);
}

void Events::MapInput(DWORD group, const InputMapping& mapping) {
  inputGroups_[group].members.push_back(mapping);
}

void Events::RemoveInput(DWORD group, const std::string& input) {
  std::erase_if(inputGroups_[group].members,
                [&](const auto& mapped) { return EqualsNoCase(mapped.input, input); });
}

void Events::Subscribe(DWORD event, const std::string& name) {
  if (!subscriptions_.emplace(event, name).second) connection_.Complain(name + " is subscribed twice");
}

void Events::Transmit(DWORD event, DWORD data, DWORD groupOrPriority, DWORD flags) {
  // With this flag the argument is itself the first priority to serve. Otherwise it names a group
  // and serving starts just after it: from a group at priority 3, the event goes to 4 and later,
  // so the sender's group does not get it back.
  if (flags & fsx::kGroupIsPriority) return RaiseClientEvent(event, data, groupOrPriority);
  const std::optional<DWORD> priority = groups_[groupOrPriority].priority;
  if (!priority) return connection_.Complain(Format("group %lu has no priority", groupOrPriority));
  RaiseClientEvent(event, data, *priority + 1);
}

void Events::ForgetClient() {
  names_.clear();
  groups_.clear();
  inputGroups_.clear();
  subscriptions_.clear();
  menu.clear();
}

void Events::Raise(const std::string& name, int32_t data) { Route(name, data, 0); }

void Events::Route(const std::string& name, DWORD data, DWORD firstPriority) {
  for (const DWORD id : InServingOrder(groups_, firstPriority)) {
    bool masked = false;
    for (const auto& [event, maskable] : groups_[id].members) {
      if (!EqualsNoCase(names_[event], name)) continue;
      PostEvent(id, event, data);
      masked = masked || maskable;
    }
    // Masking takes effect after the whole group is served. If two of its events map to the same
    // name and one is maskable, both are posted, but later groups and the received list get
    // nothing.
    if (masked) return;
  }
  received.push_back({name, static_cast<int32_t>(data)});
}

void Events::RaiseClientEvent(DWORD event, DWORD data, DWORD firstPriority) {
  const auto mapped = names_.find(event);
  if (mapped == names_.end()) return connection_.Complain(Format("event %lu is not mapped", event));
  if (!mapped->second.empty()) return Route(mapped->second, data, firstPriority);

  // A private event means nothing to the simulator.
  for (const DWORD id : InServingOrder(groups_, firstPriority)) {
    // The first group that holds the event gets it and the search ends there, maskable or not. If
    // none holds it, it vanishes without a complaint.
    if (groups_[id].members.contains(event)) return PostEvent(id, event, data);
  }
}

void Events::Input(const std::string& input, bool down, std::optional<int32_t> position) {
  for (const DWORD id : InServingOrder(inputGroups_, 0)) {
    if (!inputGroups_[id].on) continue;
    bool masked = false;
    for (const InputMapping& mapping : inputGroups_[id].members) {
      if (!EqualsNoCase(mapping.input, input)) continue;
      // A position from MoveInput replaces the mapped value, and as such a move counts as down, it
      // raises the down event.
      const DWORD value = position.value_or(down ? mapping.downValue : mapping.upValue);
      // The mapped event starts again at priority 0, since input groups and notification groups
      // are ordered separately.
      RaiseClientEvent(down ? mapping.downEvent : mapping.upEvent, value, 0);
      masked = masked || mapping.maskable;
    }
    if (masked) return;
  }
  // Without a position, a press is recorded as 1.
  receivedInputs.push_back({input, position.value_or(down)});
}

void Events::ChooseMenuItem(const std::string& text) {
  const auto item = std::ranges::find(menu, text, &MenuItem::text);
  if (item == menu.end()) return connection_.Complain("the menu has no item " + text);
  PostEvent(kNoGroup, item->event, item->data);
}

void Events::RaiseSystemEvent(const std::string& name, DWORD data) {
  PostToSubscribers(name, fsx::MessageId::Event, data, {});
}

void Events::RaiseFileEvent(const std::string& name, const std::string& path) {
  std::string fileNameAndFlags = path;
  // Pads the path with zeros to the fixed length that the message has, so that the flags after a
  // path of ordinary length read as 0.
  fileNameAndFlags.resize(MAX_PATH + sizeof(DWORD));
  PostToSubscribers(name, fsx::MessageId::EventFilename, 0, fileNameAndFlags);
}

void Events::RaiseFrame() {
  const float rateAndSpeed[] = {18, 1};
  PostToSubscribers("Frame", fsx::MessageId::EventFrame, 0, BytesOf(rateAndSpeed));
}

bool Events::IsSubscribed(const std::string& name) const {
  return std::ranges::any_of(subscriptions_, [&](const auto& entry) { return entry.second == name; });
}

void Events::PostEvent(DWORD group, DWORD event, DWORD data) {
  connection_.Post(fsx::MessageId::Event, fsx::EventMessage{{}, group, event, data});
}

void Events::PostToSubscribers(const std::string& name, fsx::MessageId id, DWORD data,
                               std::string_view tail) {
  for (const auto& [event, subscribed] : subscriptions_) {
    // Names must match in case here, unlike in Route. Two events subscribed to one name get a
    // message each.
    if (subscribed == name) connection_.Post(id, fsx::EventMessage{{}, kNoGroup, event, data}, tail);
  }
}

}
