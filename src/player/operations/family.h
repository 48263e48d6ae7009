#pragma once

#include "engine/core/signal.h"
#include "player/record/player_data.h"

namespace quillmart {

class DebugPlayerManager;
class DTHandler;
class Random;
class SaveHandler;

/// The base of each group of operations on the record. An operation saves what it changes.
class Family {
 public:
  explicit Family(DebugPlayerManager& player);
  Family(const Family&) = delete;

 protected:
  DebugPlayerManager& player;
  PlayerData& data;
  SaveHandler& save;
  const DTHandler& lookup;
  Random& random;
};

}  // namespace quillmart
