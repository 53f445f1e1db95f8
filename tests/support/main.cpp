#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>

// What a test program tells the scripts that run it (scripts/lib/list-cases and run-case).
namespace {

struct Silent : doctest::IReporter {
  void report_query(const doctest::QueryData&) override {}
  void test_run_start() override {}
  void test_run_end(const doctest::TestRunStats&) override {}
  void test_case_start(const doctest::TestCaseData&) override {}
  void test_case_reenter(const doctest::TestCaseData&) override {}
  void test_case_end(const doctest::CurrentTestCaseStats&) override {}
  void test_case_exception(const doctest::TestCaseException&) override {}
  void subcase_start(const doctest::SubcaseSignature&) override {}
  void subcase_end() override {}
  void log_assert(const doctest::AssertData&) override {}
  void log_message(const doctest::MessageData&) override {}
  void test_case_skipped(const doctest::TestCaseData&) override {}
};

// With --list-test-cases --reporters=cases: a line for each case, with its file, its suite and its whole
// name, separated by tabs.
struct CaseList : Silent {
  explicit CaseList(const doctest::ContextOptions& options) : out_(*options.cout) {}

  void report_query(const doctest::QueryData& query) override {
    for (unsigned i = 0; i < query.num_data; ++i) {
      const doctest::TestCaseData& item = *query.data[i];
      out_ << item.m_file.c_str() << '\t' << item.m_test_suite << '\t' << item.m_name << '\n';
    }
  }

 private:
  std::ostream& out_;
};

// Where VANTOREL_RECORD names a file: a line as each case begins, one as it ends, passed or failed, and one
// at the end of the run. A program that ends early leaves its record short, whatever its exit status, and one
// whose filters chose no case, or another, names what it ran.
struct Record : Silent {
  explicit Record(const doctest::ContextOptions&) {
    const char* path = std::getenv("VANTOREL_RECORD");
    if (path == nullptr) return;
    file_ = std::fopen(path, "wb");
    if (file_ == nullptr) {
      std::fprintf(stderr, "Cannot write the record %s\n", path);
      std::exit(EXIT_FAILURE);
    }
  }
  ~Record() override {
    if (file_ != nullptr) std::fclose(file_);
  }

  void test_case_start(const doctest::TestCaseData& item) override { Write("began", item.m_name); }
  void test_case_end(const doctest::CurrentTestCaseStats& stats) override {
    Write(stats.testCaseSuccess ? "passed" : "failed");
  }
  void test_run_end(const doctest::TestRunStats&) override { Write("finished"); }

 private:
  // Flushed at once, so that the lines that were written outlast a program that dies.
  void Write(const char* what, const char* name = nullptr) {
    if (file_ == nullptr) return;
    std::fprintf(file_, name == nullptr ? "%s\n" : "%s\t%s\n", what, name);
    std::fflush(file_);
  }

  std::FILE* file_ = nullptr;
};

}

REGISTER_REPORTER("cases", 1, CaseList);
REGISTER_LISTENER("record", 1, Record);
