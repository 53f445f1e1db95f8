/*
 * A small stack calculator put behind two entries of the panel system's function table. Those
 * entries are plain functions that reach the current Calculator through Get. Compile checks the
 * words of a source and packs them; Run walks the packed words, keeping values on a stack that
 * lives for one run and local variables in the panel system.
 */
#include "standin/calculator.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/text.h"

namespace standin {
namespace {

using platform::StartsWithNoCase;

// Compiled code is this mark and the words, each ended by a zero, and then an empty word. So it survives only
// when it is copied by its size.
constexpr char kCompiledMark[] = "\x01";

bool IsCharacter(const std::string& word) { return word.size() == 3 && word[0] == '\'' && word[2] == '\''; }

bool IsKnown(const std::string& word) {
  return word == "+" || word == "*" || word == "==" || word == "chr" || IsCharacter(word) ||
         StartsWithNoCase(word, "(L:") || StartsWithNoCase(word, "(>L:") ||
         word.find_first_not_of("-.0123456789") == word.npos;
}

// Takes the name between the colon and a comma or the bracket: (L:Speed,number) and (>L:Speed)
// both give Speed.
std::string VariableIn(const std::string& word) {
  const size_t start = word.find(':') + 1;
  return word.substr(start, word.find_first_of(",)") - start);
}

// An empty stack yields 0, so the script 1 + leaves 1.
double Pop(std::vector<double>& stack) {
  if (stack.empty()) return 0;
  const double top = stack.back();
  stack.pop_back();
  return top;
}

BOOL __stdcall Precompile(const char** code, uint32_t* size, const char* source) {
  return Calculator::Get().Compile(source, code, size);
}

BOOL __stdcall Execute(const char* code, double*, int32_t*, const char**) {
  return Calculator::Get().Run(code);
}

}

Calculator::Calculator(PanelSystem& panels) : panels_(panels) {
  panels.table.gauge_calculator_code_precompile = {Precompile};
  panels.table.execute_calculator_code = {Execute};
}

bool Calculator::Compile(const std::string& source, const char** code, uint32_t* size) {
  // The size counts the mark's own ending zero. The source 1 2 + is packed as the mark, three
  // words of two bytes and a last zero, 9 bytes in all.
  code_.assign(kCompiledMark, sizeof kCompiledMark);
  std::istringstream words(source);
  for (std::string word; words >> word;) {
    // The caller's code and size are left untouched on failure.
    if (!IsKnown(word)) return false;
    code_ += word + '\0';
  }
  code_ += '\0';
  *code = code_.data();
  *size = code_.size();
  return true;
}

bool Calculator::Run(const char* code) {
  // The comparison ends at the first zero, right after the mark, so plain source text is turned
  // down.
  if (refusesToRun || std::strcmp(code, kCompiledMark) != 0) return false;
  std::vector<double> stack;
  for (const char* word = code + sizeof kCompiledMark; *word; word += std::strlen(word) + 1) {
    RunWord(word, stack);
  }
  return true;
}

void Calculator::RunWord(const std::string& word, std::vector<double>& stack) {
  if (word == "chr") return;  // A character is its code here.
  // The two pops may run in either order, which does not matter for +, * and ==. Subtraction would
  // need its operands taken one after the other.
  if (word == "+") return stack.push_back(Pop(stack) + Pop(stack));
  if (word == "*") return stack.push_back(Pop(stack) * Pop(stack));
  if (word == "==") return stack.push_back(Pop(stack) == Pop(stack));
  if (IsCharacter(word)) return stack.push_back(word[1]);
  if (word.starts_with("(>")) {
    panels_.Lvar(VariableIn(word)) = Pop(stack);
  } else {
    stack.push_back(word.starts_with('(') ? panels_.Lvar(VariableIn(word)) : std::atof(word.c_str()));
  }
}

}
