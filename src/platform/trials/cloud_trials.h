#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "platform/account/game_service.h"

// A developer's trials of the cloud. They use saved games of their own, and never the player's backup.
namespace quillmart {

/// Keeps one text in one saved game. It does nothing while nobody is signed in.
class CloudText : public Component {
 public:
  using WallClock = std::function<std::chrono::system_clock::time_point()>;

  CloudText(Node& node, GameService& service, std::string name, WallClock now)
      : Component(node), service(service), name(std::move(name)), now(std::move(now)) {}

  void Save(std::string text);
  void Load(std::function<void(const std::string&)> arrived);

 private:
  void Open(std::function<void(SavedGame)> opened);

  GameService& service;
  std::string name;
  WallClock now;
};

/// Writes and reads a fixed text, and pays no attention to how it went.
class CGoogleplayGameServiceManager {
 public:
  CGoogleplayGameServiceManager(Node& node, GameService& service, CloudText::WallClock now)
      : service(service), cloud(node.Add<CloudText>(service, "QuillMart", std::move(now))) {}

  void Init(const std::string& appId) const { service.Initialize(appId); }
  bool CheckLogin() const { return service.IsAuthenticated(); }
  void SaveToCloud() const { cloud.Save("12345"); }
  void LoadFromCloud() const {
    cloud.Load([](const std::string&) {});
  }

 private:
  GameService& service;
  CloudText& cloud;
};

/// Saves and loads a text, and says how far it has got.
class CloudButton : public Component {
 public:
  CloudButton(Node& node, GameService& service, CloudText::WallClock now)
      : Component(node), cloud(node.Add<CloudText>(service, "CloudText", std::move(now))) {}

  void SaveData();
  void LoadData();

  Signal<const std::string&> textChanged;

 private:
  CloudText& cloud;
};

}  // namespace quillmart
