#pragma once

#include <exception>
#include <string>

namespace quillmart {

/// What handles, timers and callbacks keep of a node, so that they can tell when it has gone.
struct Life {
  std::string name;
  bool alive = true;

  /// Runs a piece of the node's work, unless the node has gone. An exception ends only that piece:
  /// it is logged, and the answer is false.
  template <class Work>
  bool Run(Work&& work) const {
    if (!alive) return false;
    try {
      work();
      return true;
    } catch (const std::exception& error) {
      Report(error);
      return false;
    }
  }

 private:
  void Report(const std::exception& error) const;
};

}  // namespace quillmart
