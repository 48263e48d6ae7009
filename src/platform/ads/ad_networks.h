#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/owner.h"

// What the game needs of the ad networks. Every answer arrives on a later frame.
namespace quillmart {

struct AdRequest {
  std::string appId;
  std::string unitId;
  std::vector<std::string> testDevices;
};

/// Called with the network's message, or with nothing when the ad has loaded.
using AdLoadCallback = std::function<void(const std::optional<std::string>& error)>;

/// What may happen to one showing of an ad. Handlers may be left out.
struct AdEvents {
  Action failedToShow = [] {};
  Action opened = [] {};
  Action started = [] {};
  Action clicked = [] {};
  Action leftApplication = [] {};
  Action rewarded = [] {};
  Action closed = [] {};
};

/// A source of videos that holds one at a time.
class VideoNetwork {
 public:
  virtual ~VideoNetwork() = default;

  /// Drops the video that is held, whose load then never answers. One that is playing plays on.
  virtual void Load(const AdRequest& request, AdLoadCallback done) = 0;
  virtual bool IsLoaded() const = 0;
  /// Uses the held video up.
  virtual void Show(AdEvents events) = 0;
};

enum class ShowResult { Failed, Skipped, Finished };

/// The network of last resort, which loads its videos by itself.
class VendorAdService {
 public:
  virtual ~VendorAdService() = default;

  virtual void Initialize(const std::string& gameId) = 0;
  virtual bool IsReady(const std::string& placementId) const = 0;
  virtual void Show(const std::string& placementId, std::function<void(ShowResult)> done) = 0;
};

/// A strip at the bottom of the screen, which shows once it has loaded unless it is hidden.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void Load(const AdRequest& request, AdLoadCallback done, AdEvents events) = 0;
  virtual void SetShown(bool shown) = 0;
};

}  // namespace quillmart
