#pragma once

namespace quillmart {

class Audio;

enum class BgmType { TitleBgm = 0, ShopGame_CommonBgm = 1, ShopGame_FeverBgm = 2, Main = 11 };

enum class EffectType {
  ButtonEffect1,
  ChangePage,
  MergeToy,
  NewToy,
  CreateToy,
  BuildNew,
  PopupOpen,
  PopupClose,
  TouchMachine,
  LevelUp,
  GoldGetEffect,
  ToyMoveToBox,
  ToyCreate,
  RewardDrop,
  FeverTime,
  ToyJump,
};

/// Plays one looping tune at a time. Its switch is not saved: every start begins with music.
class SoundManager {
 public:
  explicit SoundManager(Audio& audio) : audio(audio) {}

  void PlayBgmSound(BgmType type);
  /// Starts the store's tune, whatever was playing before.
  void On();
  void Off();
  void BgmSoundSwitch() { switchFlag ? Off() : On(); }
  bool IsOn() const { return switchFlag; }

 private:
  Audio& audio;
  bool switchFlag = true;
};

/// Plays short effects over one another.
class EffectSoundManager {
 public:
  explicit EffectSoundManager(Audio& audio) : audio(audio) {}

  void PlaySound(EffectType type);
  void On() { switchFlag = true; }
  void Off() { switchFlag = false; }
  void EffectSoundSwitch() { switchFlag = !switchFlag; }
  bool IsOn() const { return switchFlag; }

 private:
  Audio& audio;
  bool switchFlag = true;
};

}  // namespace quillmart
