/*
 * Messages become byte strings that wait in a queue until Deliver passes them, oldest first, to
 * the client's dispatch routine; without a routine they stay queued.
 */
#include "standin/simconnect/connection.h"

#include <cstring>

namespace standin {

void Connection::PostBytes(fsx::MessageId id, std::string bytes) {
  if (!open) return;
  const fsx::Message header{bytes.size(), 4, id};
  // The header overwrites the start of the record, so callers leave that part empty.
  std::memcpy(bytes.data(), &header, sizeof header);
  waiting_.push_back(std::move(bytes));
}

void Connection::Deliver() {
  if (delivering_) return;
  delivering_ = true;
  // A client that answers its own events would go on for ever.
  constexpr int kRunaway = 100'000;
  for (int count = 0; dispatch && !waiting_.empty(); ++count) {
    if (count == kRunaway) {
      Complain("messages never stop coming");
      waiting_.clear();
      break;
    }
    // Taken off the queue first, since the client may post or close meanwhile.
    const std::string message = std::move(waiting_.front());
    waiting_.pop_front();
    dispatch(reinterpret_cast<const fsx::Message*>(message.data()), message.size(), context);
  }
  delivering_ = false;
}

void Connection::Close() {
  open = false;
  dispatch = nullptr;
  waiting_.clear();
}

}
