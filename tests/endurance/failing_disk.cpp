/*
 * Puts functions of its own in place of file functions that the DLLs import from KERNEL32. Each
 * asks TakeStep of the current FailingDisk how the call is to end, and then passes it on, does
 * half of it or reports failure. Steps are numbered in the order of the calls, whichever function
 * is called.
 */
#include "tests/endurance/failing_disk.h"

#include <filesystem>

namespace {

using enum FailingDisk::Outcome;

BOOL Fail() {
  SetLastError(ERROR_SHARING_VIOLATION);
  return FALSE;
}

// For the steps that happen entirely or not at all.
template <auto& Function, class... Arguments>
BOOL WINAPI Indivisible(Arguments... arguments) {
  // Half done counts as failed here, since such a call has no half.
  return FailingDisk::Get().TakeStep(false) == Done ? Function(arguments...) : Fail();
}

HANDLE WINAPI Open(const wchar_t* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                   DWORD disposition, DWORD flags, HANDLE model) {
  // The comma runs Fail for its error code and then gives the value by which CreateFileW reports
  // failure.
  if (FailingDisk::Get().TakeStep(false) != Done) return Fail(), INVALID_HANDLE_VALUE;
  return CreateFileW(path, access, sharing, security, disposition, flags, model);
}

BOOL WINAPI Write(HANDLE file, const void* bytes, DWORD size, DWORD* written, OVERLAPPED* overlapped) {
  const FailingDisk::Outcome outcome = FailingDisk::Get().TakeStep(true);
  if (outcome == Failed) return Fail();
  // Of 101 bytes, 50 are still written when the step is half done, but the caller gets FALSE.
  return WriteFile(file, bytes, outcome == HalfDone ? size / 2 : size, written, overlapped) &&
         outcome == Done;
}

// Windows rewrites a profile in place. The last of the texts is its path.
template <auto& Function, class... Texts>
BOOL WINAPI WriteProfile(Texts... texts) {
  const FailingDisk::Outcome outcome = FailingDisk::Get().TakeStep(true);
  if (outcome == Done) return Function(texts...);
  const std::string path = std::filesystem::path(std::array{texts...}.back()).string();
  const std::string content = FileContent(path);
  // What stays is the first half of the old content, without the new text. A step that simply
  // fails leaves the file alone.
  if (outcome == HalfDone) PutFile(path, content.substr(0, content.size() / 2));
  return Fail();
}

}

FailingDisk::FailingDisk(LongFlight& flight, Mishap mishap, int failingStep)
    : mishap_(mishap), failingStep_(failingStep) {
  const auto redirect = [&](const char* name, auto* function) {
    flight.Redirect("KERNEL32.dll", name, function);
  };
  // Functions that are not named here are neither counted nor made to fail.
  redirect("CreateFileW", Open);
  redirect("WriteFile", Write);
  redirect("FlushFileBuffers", Indivisible<FlushFileBuffers, HANDLE>);
  redirect("MoveFileExW", Indivisible<MoveFileExW, LPCWSTR, LPCWSTR, DWORD>);
  redirect("DeleteFileW", Indivisible<DeleteFileW, LPCWSTR>);
  redirect("WritePrivateProfileStringA",
           WriteProfile<WritePrivateProfileStringA, LPCSTR, LPCSTR, LPCSTR, LPCSTR>);
  redirect("WritePrivateProfileStringW",
           WriteProfile<WritePrivateProfileStringW, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR>);
  redirect("WritePrivateProfileSectionW",
           WriteProfile<WritePrivateProfileSectionW, LPCWSTR, LPCWSTR, LPCWSTR>);
}

// With a failingStep of 2, steps 0 and 1 succeed and step 2 does not. On a full disk a later write
// then fails, while a later delete succeeds. With kNever all steps succeed and are merely counted.
FailingDisk::Outcome FailingDisk::TakeStep(bool needsSpace) {
  const int step = steps++;
  if (step < failingStep_) return Done;
  if (step == failingStep_) return mishap_ == Mishap::Refusal ? Failed : HalfDone;
  return mishap_ == Mishap::Interruption || (mishap_ == Mishap::FullDisk && needsSpace) ? Failed : Done;
}
