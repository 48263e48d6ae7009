#pragma once

#include <algorithm>
#include <climits>

#include "player/record/player_data.h"

namespace quillmart {

/// The first place of the value in the list, or -1.
inline int IndexOf(const IntList& list, int value) {
  const auto found = std::ranges::find(list, value);
  return found == list.end() ? -1 : int(found - list.begin());
}

inline bool Holds(const IntList& list, int value) { return IndexOf(list, value) >= 0; }

/// The first place of a row that begins with `key`, or -1.
inline int IndexOfRow(const IntRows& rows, int key) {
  const auto found = std::ranges::find_if(rows, [&](const IntList& row) { return row.at(0) == key; });
  return found == rows.end() ? -1 : int(found - rows.begin());
}

/// Stops at the ends of the range instead of overflowing.
inline void Increase(int& counter, int64_t amount = 1) {
  counter = int(std::clamp<int64_t>(counter + amount, INT_MIN, INT_MAX));
}

/// A list of toy ids and its list of counts, seen as one.
struct Stock {
  int Count(int id) const { return Holds(ids, id) ? counts[IndexOf(ids, id)] : 0; }

  void Add(int id, int amount) {
    if (!Holds(ids, id)) {
      ids.push_back(id);
      counts.push_back(0);
    }
    Increase(counts[IndexOf(ids, id)], amount);
  }

  /// Takes what there is at most, and leaves the entry even at 0.
  void Take(int id, int amount) {
    if (Holds(ids, id)) counts[IndexOf(ids, id)] -= std::min(amount, Count(id));
  }

  void RemoveIfEmpty(int id) {
    const int place = IndexOf(ids, id);
    if (place < 0 || counts[place] > 0) return;
    ids.erase(ids.begin() + place);
    counts.erase(counts.begin() + place);
  }

  IntList& ids;
  IntList& counts;
};

}  // namespace quillmart
