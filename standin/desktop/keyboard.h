// Real keystrokes, and a host window that stands for the simulator's own and notes which of them reach it.
// Every program on the display shares the keyboard and the focus.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/direct_input.h"
#include "platform/handle.h"
#include "standin/current.h"

namespace standin {

// Keys are virtual keys, such as 'K' and VK_CONTROL. When an operation returns, the key messages have been
// handed out and DirectInput has heard of them.
class Keyboard : public Current<Keyboard> {
 public:
  // Opens the host window and gives it the focus.
  Keyboard();
  ~Keyboard();

  // Presses the keys in their order and keeps them down.
  void Hold(std::initializer_list<int> keys);
  void ReleaseAll();

  // Presses and releases: Tap({VK_RETURN}), Tap({VK_CONTROL, 'A'}).
  void Tap(std::initializer_list<int> keys);
  void Type(std::string_view text);

  // The keys whose press has reached the host window since they were last taken.
  std::vector<int> TakeHostKeys();

 private:
  static LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM key, LPARAM flags);
  void Send(int key, bool down);

  std::vector<int> hostKeys_;
  std::vector<int> held_;
  platform::Owned<HWND, DestroyWindow> host_;
  platform::UniqueInterface<IDirectInput8A> directInput_;
  platform::UniqueInterface<IDirectInputDevice8A> witness_;
};

}
