/*
 * Ad requests are answered without any network: Load and Show settle their outcome here and
 * deliver it through Answer on a later frame. Both video services use the same LocalVideoPlayer
 * and give it a callback that turns the way the video ended into their own events or result. A
 * LocalVideoNetwork needs a successful Load before each Show, while the banner reports its
 * visibility through a signal.
 */
#include "platform/local/local_ad_networks.h"

#include "engine/core/log.h"

namespace quillmart {
namespace {

void Note(const AdRequest& request) {
  Log::Debug("Ad stand-in: loading \"{}\" for \"{}\" ({} test devices)", request.unitId, request.appId,
             request.testDevices.size());
}

std::optional<std::string> LoadError(bool loaded) {
  return loaded ? std::nullopt : std::optional<std::string>("No ad is available");
}

}  // namespace

void LocalVideoNetwork::Load(const AdRequest& request, AdLoadCallback done) {
  Note(request);
  loaded = false;
  // Drops the answer still pending from an earlier Load, so that only the newest request reports
  // back.
  loading.Stop();
  loading = Answer([this, done] {
    // `fails` is read when the answer fires, so changing it after Load still counts.
    loaded = !fails;
    done(LoadError(loaded));
  });
}

void LocalVideoNetwork::Show(AdEvents events) {
  if (!loaded || failsToShow || videoPlayer.IsPlaying()) {
    Answer(events.failedToShow);
    return;
  }
  // One load pays for one show: the next Show fails until another Load has succeeded.
  loaded = false;
  ++timesShown;
  videoPlayer.Play(terms, [this, events](bool watchedToTheEnd) {
    Answer([events, watchedToTheEnd] {
      // A full watch sends rewarded and then closed in the same frame; an early close sends closed
      // alone.
      if (watchedToTheEnd) events.rewarded();
      events.closed();
    });
  });
  Answer([events] {
    events.opened();
    events.started();
  });
}

void LocalVendorAdService::Initialize(const std::string& gameId) {
  Log::Debug("Ad stand-in: initialised for \"{}\"", gameId);
  Answer([this] { initialized = true; });
}

void LocalVendorAdService::Show(const std::string& placementId, std::function<void(ShowResult)> done) {
  Log::Debug("Ad stand-in: showing \"{}\"", placementId);
  const auto report = [this, done](ShowResult result) { Answer([done, result] { done(result); }); };
  // The player holds a single callback, which a second Play would overwrite, so a busy player
  // counts as a failure.
  if (failsToShow || videoPlayer.IsPlaying()) return report(ShowResult::Failed);
  ++timesShown;
  videoPlayer.Play(LocalVideoPlayer::Terms::PaysAtTheEnd, [report](bool watchedToTheEnd) {
    report(watchedToTheEnd ? ShowResult::Finished : ShowResult::Skipped);
  });
}

void LocalBanner::Load(const AdRequest& request, AdLoadCallback done, AdEvents) {
  Note(request);
  Answer([this, done] {
    loaded = !fails;
    // Repeats the current wish because visibility needs both flags: with `shown` true, listeners
    // get true once the load succeeds.
    SetShown(shown);
    done(LoadError(loaded));
  });
}

void LocalBanner::SetShown(bool value) {
  shown = value;
  visibilityChanged.Emit(shown && loaded);
}

}  // namespace quillmart
