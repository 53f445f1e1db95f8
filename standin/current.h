// The stand-in's parts are reached from plain functions, which have no object to start from.
#pragma once

// A function that one of the DLLs in modules/ forwards to this program.
#define STANDIN_EXPORT extern "C" __declspec(dllexport)

namespace standin {

// A base for a class of which one object exists at a time.
template <class Self>
class Current {
 public:
  static Self& Get() { return static_cast<Self&>(*current_); }

  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

 protected:
  Current() { current_ = this; }
  ~Current() { current_ = nullptr; }

 private:
  static inline Current* current_ = nullptr;
};

}
