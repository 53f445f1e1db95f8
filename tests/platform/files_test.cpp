#include "platform/files.h"

#include "platform/handle.h"
#include "standin/folders.h"
#include "tests/support/testing.h"

using platform::Backup;
using platform::ReplaceWholeFile;
using standin::FileContent;

TEST_CASE_FIXTURE(standin::Folders,
                  "a replaced file leaves its previous content as the backup, and nothing else") {
  const std::string path = settings + "file.cfg";
  for (const char* content : {"first", "second", "third"})
    CHECK(ReplaceWholeFile(path, content, Backup::KeepAsBak));
  CHECK(FileContent(path) == "third");
  CHECK(FileContent(path + ".bak") == "second");
  CHECK(platform::ListFolder(settings + "*").size() == 2);
}

TEST_CASE_FIXTURE(standin::Folders, "a file that cannot be replaced stays whole") {
  const std::string path = settings + "file.cfg";
  standin::PutFile(path, "old");

  platform::UniqueHandle otherProgram;
  SUBCASE("nothing can be written beside it") { CreateDirectoryA((path + ".new").c_str(), nullptr); }
  SUBCASE("another program has it open") {
    otherProgram.reset(
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  }
  // Windows would not replace it either, and the pilot's mark stays.
  SUBCASE("the pilot marked it read-only") { SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY); }
  CHECK_FALSE(ReplaceWholeFile(path, "new", Backup::KeepAsBak));
  CHECK(FileContent(path) == "old");
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}
