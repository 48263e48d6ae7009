#pragma once

#include "engine/io/preferences.h"
#include "engine/scene/world.h"
#include "platform/platform_services.h"
#include "player/debug_player_manager.h"
#include "scenes/game_options.h"
#include "shell/ui/notices.h"
#include "shell/ui/ui.h"

namespace quillmart {

class Audio;
class GoogleSheetManager;
class HttpClient;
class SpriteLibrary;
struct ServerLink;

/// One run of the game: all that outlives a scene. It starts on the title, and runs as `world` is stepped.
class Game {
 public:
  /// Throws when the data folder cannot be used, or is in use by another game.
  Game(GameOptions options, const SpriteLibrary& sprites, Audio& audio);

  static std::filesystem::path SaveFile(const GameOptions& options) {
    return options.dataFolder / "save.sqlite";
  }

  const GameOptions options;
  const SpriteLibrary& sprites;
  Preferences preferences;
  DTManager tables;
  DTHandler dt;
  ResourceCache resources;
  SoundManager music;
  EffectSoundManager effects;
  World world;
  Ui ui;
  DebugPlayerManager& player;
  /// The real network; nothing goes out unless a setting gives an address.
  HttpClient& network;
  ServerLink& server;
  GoogleSheetManager& webApp;
  PlatformServices platform;

 private:
  HttpClient& ChooseWebApp();
  void ConnectPlayer();
  void ConnectPlatform();
  void DefineScenes();
  void StartLoading();
};

}  // namespace quillmart
