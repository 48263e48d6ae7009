/*
 * Plays the widgets of the developer scene through the driver and checks popups, notices,
 * animations, music and effects. Most tests open the page, tap nodes by name, let game time pass
 * and look at what is on screen or what the recorded audio was asked to play. The last test needs
 * no game: it feeds sound codes to the sound managers and looks for the clips in the assets
 * folder.
 */
#include "shell/ui/message_popup.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

struct UiKit : PlayTest {
  Driver& OpenWidgets() {
    Start(scenes::kDeveloper).Tap("widgets");
    return *driver;
  }
};

TEST_F(UiKit, APopupShieldsTheSceneAndStopsToyDragsUntilItCloses) {
  Driver& play = OpenWidgets();
  // Drops the sounds made on the way to this page, so the counts below belong to the popup alone.
  play.audio.effects.clear();
  play.Tap("open_popup");
  play.Wait(0.5s);
  EXPECT_FALSE(play.CanTap("show_notice"));
  EXPECT_FALSE(TheGame().player.userInputAvailFlag);

  play.ScrollTo("toy_30");
  play.Tap("toy_30");
  play.Tap("guest_name");
  // Mixes Hangul and Latin letters, which have to reach the notice unchanged.
  play.Type("포미 Pomi");
  play.Tap("sign");
  EXPECT_EQ(play.TextOf("notice"), "포미 Pomi");
  EXPECT_TRUE(play.CanTap("show_notice"));
  EXPECT_TRUE(TheGame().player.userInputAvailFlag);
  EXPECT_EQ(play.audio.effects["EffectSound/Transition_in"], 1);
  EXPECT_EQ(play.audio.effects["EffectSound/Transition_Out"], 1);
  play.Wait(2s);
  EXPECT_FALSE(play.Sees("notice"));
}

// The second round shows the popup right after the tap that closed it. The old fade must not go on
// and hide it, hence the full alpha a second later.
TEST_F(UiKit, APopupReopenedDuringItsFadeStaysOpenAndRunsItsActionsAtEveryClose) {
  Driver& play = Start(scenes::kDeveloper);
  auto& popup = TheGame().world.overlay.AddChild("question").Add<GameModeSelectPopup>(TheGame().ui);
  std::string order;
  popup.SetEndDelegate([&] { order += "base "; });
  for (int round = 0; round < 2; ++round) {
    popup.CustomShow("Ready?", [&] { order += "own "; });
    play.Wait(1s);
    EXPECT_EQ(popup.body.alpha, 1);
    play.Tap("question/ok");
  }
  // The end delegate is set once but runs at both closes, each time before the action given to
  // CustomShow.
  EXPECT_EQ(order, "base own base own ");
}

TEST_F(UiKit, ClosingEitherOfTwoOpenPopupsLetsToysBeDraggedAgain) {
  Driver& play = OpenWidgets();
  auto& question = TheGame().world.overlay.AddChild("question").Add<GameModeSelectPopup>(TheGame().ui);
  play.Tap("open_popup");
  question.CustomShow("Ready?", {});
  play.Wait(1s);
  play.Tap("question/ok");
  // The flag is not a count of open popups: the first close sets it again although the other
  // popup, with its guest name, is still there.
  EXPECT_TRUE(TheGame().player.userInputAvailFlag);
  EXPECT_TRUE(play.Sees("guest_name"));
}

TEST_F(UiKit, NoticesOverlapAndEachLeavesTwoSecondsAfterItCame) {
  Driver& play = OpenWidgets();
  const auto toasts = [&] {
    // Counts nodes, since notices share one name and asking by name could not tell one from two.
    return std::ranges::count_if(LookAt(TheGame().world),
                                 [](const Sighting& seen) { return seen.node->Name() == "notice"; });
  };
  play.Tap("show_notice");
  play.Wait(1s);
  play.Tap("show_notice");
  EXPECT_EQ(toasts(), 2);
  play.Wait(1s);
  EXPECT_EQ(toasts(), 1);
  play.Wait(1s);
  EXPECT_EQ(toasts(), 0);
}

TEST_F(UiKit, AnimationEventsRemoveTheHeartAndReadyTheToyForTheNextTap) {
  Driver& play = OpenWidgets();
  // One round would only show that the heart goes. The second shows that the toy takes a tap
  // again.
  for (int round = 0; round < 2; ++round) {
    play.Tap("toy");
    play.Wait(0.3s);
    EXPECT_TRUE(play.Sees("heart"));
    play.Wait(1s);
    EXPECT_FALSE(play.Sees("heart"));
  }
}

TEST_F(UiKit, MusicSwitchedBackOnIsTheStoresTuneAndMutedEffectsAreSilent) {
  Driver& play = OpenWidgets();
  play.Tap("music");
  // Asking for a tune while muted plays nothing, and the request is not kept: switching on brings
  // the store's tune, not this one.
  TheGame().music.PlayBgmSound(BgmType::ShopGame_FeverBgm);
  EXPECT_EQ(play.audio.music, "");
  play.Tap("music");
  EXPECT_EQ(play.audio.music, "BgmSound/storebgm_CGM2_Happy_Ktties_Var_Loop");

  play.Tap("effects");
  // Cleared after the switch, so a sound of that tap itself does not count. Opening the popup
  // would otherwise play its transition.
  play.audio.effects.clear();
  play.Tap("open_popup");
  EXPECT_TRUE(play.audio.effects.empty());
}

TEST_F(UiKit, EverySoundCodeHasItsClipOnDisk) {
  RecordedAudio audio;
  const auto isShipped = [&](const std::string& path) {
    return exists(options.assets / "audio" / (path + ".ogg"));
  };
  for (const BgmType tune :
       {BgmType::TitleBgm, BgmType::ShopGame_CommonBgm, BgmType::ShopGame_FeverBgm, BgmType::Main}) {
    SoundManager(audio).PlayBgmSound(tune);
    EXPECT_TRUE(isShipped(audio.music)) << audio.music;
  }
  // Relies on the codes running from 0 to ToyJump without a gap. A code added after ToyJump is not
  // covered until this bound moves.
  for (int code = 0; code <= int(EffectType::ToyJump); ++code)
    EffectSoundManager(audio).PlaySound(EffectType(code));
  // The map is keyed by path, so this counts different clips and two codes sharing one would make
  // it fail.
  EXPECT_EQ(audio.effects.size(), 14);
  for (const auto& [path, count] : audio.effects) EXPECT_TRUE(isShipped(path)) << path;
}

}  // namespace
}  // namespace quillmart
