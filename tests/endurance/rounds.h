// The rounds of an endurance test: their seeds, their chance, and the report of where one came to grief.
#pragma once

#include <functional>
#include <iterator>
#include <random>
#include <string>

// The same seed gives the same choices with any compiler.
class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}

  uint32_t Bits() { return engine_(); }
  int Below(size_t limit) { return limit ? Bits() % limit : 0; }
  int Between(int lowest, int highest) { return lowest + Below(highest - lowest + 1); }
  bool OneIn(int cases) { return Below(cases) == 0; }
  const auto& Among(const auto& choices) { return choices[Below(std::size(choices))]; }

  // Each as often as its member `weight` says, beside the others.
  const auto& ByWeight(const auto& choices) {
    int total = 0;
    for (const auto& choice : choices) total += choice.weight;
    int left = Below(total);
    for (const auto& choice : choices) {
      if (left < choice.weight) return choice;
      left -= choice.weight;
    }
    return *std::begin(choices);
  }

 private:
  std::mt19937 engine_;
};

// Runs ENDURANCE_ROUNDS rounds with the seeds from ENDURANCE_SEED on; both are 1 unless they are set. A
// failed check, an exception, a crash and a step that never ends all name the seed and the step.
void ForEachSeed(const std::function<void(uint32_t seed)>& round);

// Tells what the round is about to do, and what the steps from here on are part of.
void Step(const char* what);
void Scene(const std::string& what);
