/*
 * Maps tunes and effects to clip names and plays them through Audio, subject to a separate switch
 * for music and for effects. Neither manager remembers what it was asked to play while switched
 * off.
 */
#include "shell/sound/sound_manager.h"

#include <map>
#include <string>

#include "engine/io/audio.h"

namespace quillmart {
namespace {

const std::map<BgmType, std::string> kTunes{
    {BgmType::TitleBgm, "BgmSound/Teddy"},
    {BgmType::ShopGame_CommonBgm, "BgmSound/storebgm_CGM2_Happy_Ktties_Var_Loop"},
    {BgmType::ShopGame_FeverBgm, "BgmSound/CEP_Candy_Land_FULL_Fast_Loop"},
    {BgmType::Main, "BgmSound/CEP_Unicorn_Dream_Lite_Loop"},
};

// `CreateToy` has no clip.
const std::map<EffectType, std::string> kEffects{
    {EffectType::ButtonEffect1, "EffectSound/Btn_Common"},
    {EffectType::ChangePage, "EffectSound/IntroLogo_out"},
    {EffectType::MergeToy, "EffectSound/CGM2_Star_Rating_2"},
    {EffectType::NewToy, "EffectSound/button_water"},
    {EffectType::BuildNew, "EffectSound/RandomBoxTap"},
    {EffectType::PopupOpen, "EffectSound/Transition_in"},
    {EffectType::PopupClose, "EffectSound/Transition_Out"},
    {EffectType::TouchMachine, "EffectSound/USER_INTERFACE_Button_Click_06"},
    {EffectType::LevelUp, "EffectSound/You Win"},
    {EffectType::GoldGetEffect, "EffectSound/ITEM_Coin Sell"},
    {EffectType::ToyMoveToBox, "EffectSound/LOTUS_FLUTE_Whistle_Up_01_mono"},
    {EffectType::ToyCreate, "EffectSound/CARTOON_Boing_mono"},
    {EffectType::RewardDrop, "EffectSound/CARTOON_MOTION_SFX_19"},
    {EffectType::FeverTime, "EffectSound/CARTOON_MOTION_SFX_19"},
    {EffectType::ToyJump, "EffectSound/CH_Jump"},
};

}  // namespace

// The old tune stops even when the switch is off. `at` throws for a type without an entry, so a
// new BgmType needs one in kTunes.
void SoundManager::PlayBgmSound(BgmType type) {
  audio.StopMusic();
  if (switchFlag) audio.PlayMusic(kTunes.at(type));
}

void SoundManager::On() {
  // Must be set first, since PlayBgmSound starts nothing while the flag is off.
  switchFlag = true;
  PlayBgmSound(BgmType::ShopGame_CommonBgm);
}

void SoundManager::Off() {
  switchFlag = false;
  audio.StopMusic();
}

// Uses `find` rather than `at`, so an effect without a clip, such as CreateToy, stays silent
// instead of throwing.
void EffectSoundManager::PlaySound(EffectType type) {
  const auto clip = kEffects.find(type);
  if (switchFlag && clip != kEffects.end()) audio.PlayEffect(clip->second);
}

}  // namespace quillmart
