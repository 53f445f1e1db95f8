// Measures the built DLLs. Times mean little under Wine, so each figure is a ratio taken in the same run.

#include <algorithm>
#include <cstdio>
#include <exception>

#include "bench/charts.h"
#include "bench/nearest_lists.h"
#include "bench/ventrix.h"
#include "platform/text.h"

namespace bench {
namespace {

using platform::Format;

struct Benchmark {
  std::string_view name;
  Figures (*measure)();
};

// The list holds the names accepted on the command line, and its order is the order of the run
// when none is given.
constexpr Benchmark kBenchmarks[] = {
    {"idle", IdleFrame},          {"loading", LoadingBindings}, {"panning", Panning},
    {"large", PanningLargeChart}, {"scaling", ScalingMemory},   {"nearest", NearestLists},
};

constexpr char kRow[] = "%-53s %6s %12s %7s %-7s %s\n";

// Bytes are divided by a million, so 1,440,000 bytes read "1.4 MB". Seconds change unit at one
// millisecond: 0.0005 gives "500.00 us" and 0.002 gives "2.00 ms".
std::string Amount(double value, Unit unit) {
  if (unit == Unit::Bytes) return Format("%.1f MB", value / 1e6);
  if (unit == Unit::BareRepaints) return Format("%.2f bare", value);
  return value < 1e-3 ? Format("%.2f us", value * 1e6) : Format("%.2f ms", value * 1e3);
}

// A figure without a target gets no verdict. With one, a single allocation is enough to miss it,
// even if the ratio is met; a figure that counts no allocations is treated as having none.
const char* Verdict(const Figure& figure) {
  if (!figure.target) return "";
  return figure.comparison.ratio <= *figure.target && figure.allocations.value_or(0) == 0 ? "met" : "MISSED";
}

void Print(const Figure& figure) {
  const auto& [median, ratio, lower, upper] = figure.comparison;
  // A figure made from one pair has the same ratio for both quartiles, and its spread stays blank.
  const std::string spread = lower < upper ? Format("%.2f-%.2f", lower, upper) : "";
  const std::string target = figure.target ? Format("%.1f", *figure.target) : "";
  std::string amounts = Amount(median.work, figure.unit) + " : " + Amount(median.against, figure.unit);
  if (figure.allocations) amounts += Format(", %u allocations", *figure.allocations);
  std::printf(kRow, figure.title.c_str(), Format("%.2f", ratio).c_str(), spread.c_str(), target.c_str(),
              Verdict(figure), amounts.c_str());
  std::fflush(stdout);
}

void Run(std::string_view name) {
  const auto* benchmark = std::ranges::find(kBenchmarks, name, &Benchmark::name);
  // This has to come before the iterator is used, since an unknown name yields the end of the
  // table.
  Require(benchmark != std::end(kBenchmarks), "a benchmark has that name");
  for (const Figure& figure : benchmark->measure()) Print(figure);
}

}
}

int main(int argc, char** argv) {
  std::vector<std::string> names(argv + 1, argv + argc);
  if (names.empty()) {
    for (const auto& benchmark : bench::kBenchmarks) names.emplace_back(benchmark.name);
  }

  std::printf(bench::kRow, "work : against", "ratio", "middle half", "at most", "", "medians");
  int status = 0;
  for (const std::string& name : names) {
    // A failed benchmark or an unknown name ends just its own turn. The names after it still run,
    // and the exit status tells of the failure.
    try {
      bench::Run(name);
    } catch (const std::exception& error) {
      std::printf("%s was not measured: %s\n", name.c_str(), error.what());
      status = 1;
    }
  }
  return status;
}
