/*
 * Plays a rewarded video at once if one is loaded, and otherwise queues the request for a short
 * grace period. A failed load ends the wait of the whole queue early; a successful one leaves it
 * to the timers.
 */
#include "platform/ads/admob_video_script.h"

namespace quillmart {
namespace {

constexpr Seconds kGrace = 1s;

}  // namespace

AdmobVideoScript::AdmobVideoScript(Node& node, VideoNetwork& videoAd, AdRequest request)
    : Component(node), videoAd(videoAd), request(std::move(request)) {
  ReloadAd();
}

void AdmobVideoScript::ReloadAd() {
  videoAd.Load(request, Guard([this](const std::optional<std::string>& error) {
                 if (error) FailWaiting();
               }));
}

void AdmobVideoScript::Show(Action rewardAction, Action failAction) {
  Showing showing{std::move(rewardAction), std::move(failAction)};
  if (videoAd.IsLoaded()) return ShowRewardAd(showing);
  showing.grace = After(kGrace, [this] {
    // Every wait is equally long, so the timer that fires belongs to the front entry.
    const Showing oldest = std::move(waiting.front());
    waiting.pop_front();
    ShowRewardAd(oldest);
  });
  waiting.push_back(std::move(showing));
}

void AdmobVideoScript::ShowRewardAd(const Showing& showing) {
  // Checked again after the wait: of two queued requests, the first may use up the only video, and
  // the second then fails.
  if (!videoAd.IsLoaded()) return showing.failAction();
  videoAd.Show({.failedToShow = showing.failAction, .rewarded = showing.rewardAction, .closed = Guard([this] {
                                                                                        ReloadAd();
                                                                                      })});
}

void AdmobVideoScript::FailWaiting() {
  // The queue is emptied first, so a request made by a failAction waits in the new one. Stopped
  // timers cannot take its place there.
  for (Showing& showing : std::exchange(waiting, {})) {
    showing.grace.Stop();
    showing.failAction();
  }
}

}  // namespace quillmart
