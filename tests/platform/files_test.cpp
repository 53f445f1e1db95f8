#include "platform/files.h"

#include <algorithm>

#include "platform/handle.h"
#include "platform/text.h"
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

TEST_CASE_FIXTURE(standin::Folders, "an 8-bit listing names each entry by a name that opens it") {
  // The code page lacks the o with a double acute, and the nearest spelling is the neighbour's name.
  standin::PutFile(airplanes + "Gyor Cessna\\Orvcameras.cfg", "");
  standin::PutFile(airplanes + "\xC5sa.cfg", "");
  const std::string gyor = standin::PutWideFolder(platform::FromCodePage(airplanes) + L"Gy\u0151r Cessna");
  std::vector<std::string> listed, expected = {"Gyor Cessna", "\xC5sa.cfg", gyor};
  for (const auto& entry : platform::ListFolder(airplanes + "*")) listed.push_back(entry.name);
  std::ranges::sort(listed);
  std::ranges::sort(expected);
  CHECK(listed == expected);
}
