// Comparing two pieces of work on a machine that has other things to do.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Pair {
  double work;
  double against;
};

// The medians of several pairs. The ratio is taken within each pair, whose halves met the same load.
struct Comparison {
  Pair median;
  double ratio;
  double lowerQuartile, upperQuartile;  // of the ratios
};

enum class Unit { Seconds, Bytes, BareRepaints };

struct Figure {
  std::string title;
  Comparison comparison;
  std::optional<double> target;  // none for a figure that only puts another in perspective
  Unit unit = Unit::Seconds;
  std::optional<size_t> allocations = std::nullopt;  // where there should be none
};

using Figures = std::vector<Figure>;

// Runs one side once and gives what that cost, leaving out its own preparations and checks.
using Sample = std::function<double()>;

double SecondsOf(const std::function<void()>& work);

// Other programs can only add time, so the least of several samples is the nearest to the truth.
double Least(int samples, const Sample& sample);

Comparison Summarize(const std::vector<Pair>& pairs);

// Samples the two sides in turn, and lets each go first in every other round.
Comparison Interleave(int rounds, const Sample& work, const Sample& against);

// Throws unless it holds: a figure is worthless if the work behind it was not done.
void Require(bool holds, const char* expectation);

}
