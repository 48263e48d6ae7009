#pragma once

namespace quillmart {

/// The events that a quest can count: keys of QuestType.csv.
enum class QuestCountId {
  ResearchCreate = 1,
  OrderComplete,
  FeverStart,
  ToyUpgrade,
  ToyMerge,  ///< Two top-level research toys became a finished toy.
};

}  // namespace quillmart
