#pragma once

#include <sigc++/sigc++.h>

#include <functional>

#include "engine/core/owner.h"

namespace quillmart {

using Connection = sigc::connection;

/// How a lower layer tells a higher one that something happened. Handlers run at once, in the order
/// they were connected, and each lasts as long as its owner.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;

  Connection Connect(const Owner& owner, std::function<void(Args...)> handler) {
    return signal.connect(sigc::track_obj(owner.Guard(std::move(handler)), owner));
  }
  void Emit(Args... args) const { signal.emit(args...); }
  bool HasHandlers() const { return !signal.empty(); }

 private:
  sigc::signal<void(Args...)> signal;
};

}  // namespace quillmart
