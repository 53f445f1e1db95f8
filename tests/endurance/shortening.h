// Shortens an order of steps that fails a check, so that a report names only the steps that bring it about.
#pragma once

#include <algorithm>
#include <utility>

// Leaves out one step after another, from the last, as long as the same check fails, and of a step that
// stays, one thing after another that the pilot did in the dialog. A Flown has `actions`, each with its
// `inDialog`, and `failure`, whose `check` names the rule that failed; `replay` flies those actions.
template <class Flown, class Replay>
Flown Shortened(Flown flown, const Replay& replay) {
  const auto stillFails = [&](const decltype(flown.actions)& fewer) {
    Flown again = replay(fewer);
    if (!again.failure || again.failure->check != flown.failure->check) return false;
    flown = std::move(again);
    return true;
  };
  for (size_t left = flown.actions.size(); left-- > 0;) {
    auto fewer = flown.actions;
    fewer.erase(fewer.begin() + left);
    if (stillFails(fewer)) {
      left = std::min(left, flown.actions.size());
      continue;
    }
    // The steps before it are taken as before, so it keeps its place.
    for (size_t inside = flown.actions[left].inDialog.size(); inside-- > 0;) {
      fewer = flown.actions;
      fewer[left].inDialog.erase(fewer[left].inDialog.begin() + inside);
      stillFails(fewer);
    }
  }
  return flown;
}
