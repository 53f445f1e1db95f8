/*
 * Times pieces of work and reduces the results to medians and quartiles. Interleave gathers pairs
 * of samples and hands them to Summarize, which takes the ratio inside a pair before Quantile
 * sorts, so the median ratio can differ from the quotient of the two medians. Require throws,
 * which abandons the measurement under way.
 */
#include "bench/measure.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

namespace bench {
namespace {

double Quantile(const std::vector<Pair>& pairs, double share, auto valueOf) {
  std::vector<double> values;
  for (const Pair& pair : pairs) values.push_back(std::invoke(valueOf, pair));
  std::ranges::sort(values);
  // The place is rounded down, not interpolated: of 41 values, the quartiles and median are at 10,
  // 20 and 30. With no values, at() throws.
  return values.at(static_cast<size_t>(share * values.size()));
}

}

double SecondsOf(const std::function<void()>& work) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  work();
  QueryPerformanceCounter(&end);
  return static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart;
}

double Least(int samples, const Sample& sample) {
  double least = sample();
  while (--samples > 0) least = std::min(least, sample());
  return least;
}

Comparison Summarize(const std::vector<Pair>& pairs) {
  const auto ratioOf = [](const Pair& pair) { return pair.work / pair.against; };
  return {.median = {Quantile(pairs, 0.5, &Pair::work), Quantile(pairs, 0.5, &Pair::against)},
          .ratio = Quantile(pairs, 0.5, ratioOf),
          .lowerQuartile = Quantile(pairs, 0.25, ratioOf),
          .upperQuartile = Quantile(pairs, 0.75, ratioOf)};
}

Comparison Interleave(int rounds, const Sample& work, const Sample& against) {
  std::vector<Pair> pairs(rounds);
  bool workFirst = true;
  for (Pair& pair : pairs) {
    if (workFirst) pair.work = work();
    pair.against = against();
    if (!workFirst) pair.work = work();
    workFirst = !workFirst;
  }
  return Summarize(pairs);
}

void Require(bool holds, const char* expectation) {
  if (!holds) throw std::runtime_error(std::string("expected that ") + expectation);
}

}
