#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace glyphtale::platform {

struct AlertResult {
  bool cancelled = false;  // closed by cancel(), not by a button
  int index = 0;           // the button pressed, from 1
};

struct Alert {
  std::uint64_t id = 0;
  std::string title{};
  std::string message{};
  std::vector<std::string> buttons{};
  std::function<void(const AlertResult&)> onComplete{};
};

// Native alerts with buttons. Alerts wait in line: the oldest open one is shown, and is the one
// a press answers. The window draws it as a modal dialog; headless runs press by script.
class Alerts {
 public:
  // A button list that is empty gets one "OK" button. Returns the alert's id.
  std::uint64_t show(std::string title, std::string message, std::vector<std::string> buttons,
                     std::function<void(const AlertResult&)> onComplete = {});
  // Presses button `index` (from 1) of the shown alert, closes it and tells its listener.
  // False, with nothing changed, when no alert is open or it has no such button.
  bool press(int index);
  // Closes an open alert without a button; its listener hears cancelled.
  bool cancel(std::uint64_t id);

  // nullptr when none is open.
  const Alert* shown() const { return open_.empty() ? nullptr : &open_.front(); }
  std::size_t openCount() const { return open_.size(); }

 private:
  std::deque<Alert> open_;
  std::uint64_t nextId_ = 1;
};

}  // namespace glyphtale::platform
