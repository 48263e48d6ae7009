#pragma once

#include "data/dt_handler.h"
#include "data/resource_cache.h"
#include "engine/core/signal.h"
#include "shell/sound/sound_manager.h"

namespace quillmart {

class Notices;

/// What every screen needs to show and say things. There is one, and it outlives the scenes.
struct Ui {
  const DTHandler& dt;
  const ResourceCache& resources;
  SoundManager& music;
  EffectSoundManager& effects;
  Notices& notices;

  Signal<> popupOpened;
  Signal<> popupClosed;

  std::string ToySprite(int toyId) const {
    return resources.GetToySprite(dt.tables.dicToy.At(toyId).imageName);
  }
};

}  // namespace quillmart
