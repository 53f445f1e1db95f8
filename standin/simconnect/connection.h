// The one client's connection: what it is sent waits here until the simulator delivers it.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fsx/simconnect.h"
#include "standin/bytes.h"

namespace standin {

class Connection {
 public:
  // Queues a message: the record, which starts with a header, and what follows it.
  template <class Record>
  void Post(fsx::MessageId id, const Record& record, std::string_view tail = {}) {
    PostBytes(id, BytesOf(record).append(tail));
  }

  // Hands the client everything that waits, and all that this brings about. While the client is still busy
  // with a message, as it is inside a modal dialog, it gets no other.
  void Deliver();

  // Notes something that the real SimConnect would answer with an exception.
  void Complain(std::string what) { complaints.push_back(std::move(what)); }

  void Close();

  bool open = false;
  bool refusesToOpen = false;
  fsx::DispatchRoutine* dispatch = nullptr;
  void* context = nullptr;
  std::vector<std::string> complaints;

 private:
  void PostBytes(fsx::MessageId id, std::string bytes);

  std::deque<std::string> waiting_;
  bool delivering_ = false;
};

}
