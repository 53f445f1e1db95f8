/*
 * Words the messages about shortcuts in use and shows them in message boxes owned by the calling
 * dialog, which waits until they are closed.
 */
#include "module/camera/dialogs/duplicate_messages.h"

namespace camera {
namespace {

constexpr char kCaption[] = "Duplicate assignment";

// Only the owner is quoted here; callers decide whether the shortcut arrives in quotes.
std::string AlreadyAssigned(const std::string& shortcut, const std::string& owner) {
  return shortcut + " shortcut is already assigned to " + Quoted(owner) + '.';
}

}

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

bool ConfirmDuplicate(HWND dialog, const std::string& shortcut, const std::string& owner) {
  const std::string question = AlreadyAssigned(shortcut, owner) + " Continue?";
  // Closing the box counts as Cancel and gives false.
  return MessageBoxA(dialog, question.c_str(), kCaption, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

void ReportDuplicate(HWND dialog, const std::string& shortcut, const std::string& owner) {
  MessageBoxA(dialog, AlreadyAssigned(shortcut, owner).c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
}

void ReportNoDuplicates(HWND dialog) {
  MessageBoxA(dialog, "Global camera shortcuts have no duplicates", "Success", MB_OK | MB_ICONINFORMATION);
}

}
