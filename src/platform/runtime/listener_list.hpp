#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace glyphtale::platform {

// Callbacks added and removed by id, called in the order they were added. A callback may add or
// remove callbacks while they are being called: added ones wait for the next call, removed ones
// are skipped.
template <class Signature>
class ListenerList {
 public:
  using Id = std::uint64_t;
  using Callback = std::function<Signature>;

  Id add(Callback callback) {
    entries_.emplace_back(nextId_, std::move(callback));
    return nextId_++;
  }
  bool remove(Id id) {
    return std::erase_if(entries_, [id](const auto& e) { return e.first == id; }) > 0;
  }
  bool empty() const { return entries_.empty(); }

  template <class... Args>
  void call(const Args&... args) {
    std::vector<Id> ids;
    ids.reserve(entries_.size());
    for (const auto& e : entries_) ids.push_back(e.first);
    for (const Id id : ids) {
      auto it = std::find_if(entries_.begin(), entries_.end(),
                             [id](const auto& e) { return e.first == id; });
      if (it == entries_.end() || !it->second) continue;
      const Callback callback = it->second;  // a copy: it may remove itself
      callback(args...);
    }
  }

 private:
  std::vector<std::pair<Id, Callback>> entries_;
  Id nextId_ = 1;
};

}  // namespace glyphtale::platform
