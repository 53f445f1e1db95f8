// Records as they stand in a message or a file.
#pragma once

#include <string>

namespace standin {

template <class Record>
std::string BytesOf(const Record& record) {
  return {reinterpret_cast<const char*>(&record), sizeof record};
}

}
