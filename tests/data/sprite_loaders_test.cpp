/*
 * Checks how sprite names are chosen, first by a cache that maps game values to names and then by
 * a loader that serves names from a bundle file. The bundle here is a plain list of names, one per
 * line. Requests record the sprite they get and a final "done" in one event list, while the
 * world's clock decides when queued requests are served. The bundle has to be opened before
 * requests can be answered.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "data/dt_manager.h"
#include "data/resource_cache.h"
#include "data/streaming_assets_image_loder.h"
#include "engine/core/log.h"
#include "engine/draw/sprite_library.h"
#include "engine/io/locations.h"
#include "engine/scene/world.h"
#include "support/temporary_folder.h"

namespace quillmart {
namespace {

using testing::ElementsAre;

TEST(ResourceCache, NamesSpritesAndFallsBack) {
  const SpriteLibrary sprites(DefaultAssetsFolder() / "sprites");
  const ResourceCache cache(sprites);
  EXPECT_EQ(cache.GetToySprite("toy/3008_b"), "toy/3008_b");
  EXPECT_EQ(cache.GetToySprite(""), "toy/1");
  // Recording starts after the empty name was looked up, so the log covers just the two requests
  // for the unknown toy.
  Log::Recorder log(Log::Level::Warning);
  EXPECT_EQ(cache.GetToySprite("toy/4040"), "toy/1");
  EXPECT_EQ(cache.GetToySprite("toy/4040"), "toy/1");
  EXPECT_THAT(log.Take(), ElementsAre(testing::HasSubstr("toy/4040"))) << "a stand-in is told of once";
  EXPECT_EQ(cache.GetToyRarity(0), "icons/rarity_1");
  EXPECT_EQ(cache.GetToyRarity(3), "icons/rarity_3");
  EXPECT_EQ(cache.GetBuildingSprite(GameEnum::Building(7), 2), "building/korea_2");
  EXPECT_THROW(cache.GetBuildingSprite(GameEnum::Building::Germany, 6), std::out_of_range);
  EXPECT_EQ(cache.GetCostumeThumb(1, GameEnum::CostumeThumb::Leg, 4), "doll/boy/4/thumb_shoes");

  // The third argument is a position in this list, not a costume number: 1 picks 34, and 2 is past
  // the end. Hair is refused for doll 1, the boy, even at a valid position.
  const std::vector owned{1, 34};
  EXPECT_EQ(cache.GetCostume(0, GameEnum::Costume::Hair, 1, owned), "doll/girl/34/back_hair");
  EXPECT_THROW(cache.GetCostume(1, GameEnum::Costume::Hair, 1, owned), std::out_of_range);
  EXPECT_THROW(cache.GetCostume(0, GameEnum::Costume::Hair, 2, owned), std::out_of_range);
}

struct Bundle : testing::Test {
  Bundle() { std::ofstream(folder / "pomi.toy") << "red_ball\nblue_ball\nkite\n"; }

  // The request is tied to the image node, so destroying that node silences both callbacks.
  void Request(const Node& image, const std::string& name) {
    loader.SetItemData(
        image, [this](const std::string& sprite) { events.push_back(sprite); }, name,
        [this] { events.push_back("done"); });
  }
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  TemporaryFolder folder;
  DTManager tables{folder.path};
  World world{1};
  StreamingAssetsImageLoder& loader =
      world.stage.AddChild("loader").Add<StreamingAssetsImageLoder>(folder.path, tables);
  std::vector<std::string> events;
};

// The first "ball" is served at once and matches part of a name. The next two tenths go to
// "unknown", which ends in "done" without a sprite, and to the destroyed node, which reports
// nothing but still uses its turn. A repeated "ball" does not queue behind "red", which is served
// a tenth later.
TEST_F(Bundle, ServesARequestEveryTenthOfASecondAndKnownNamesAtOnce) {
  loader.OpenBundle();
  Node& doomed = world.stage.AddChild("doomed");
  Request(world.stage, "ball");
  Request(world.stage, "unknown");
  Request(doomed, "kite");
  Request(world.stage, "red");
  doomed.Destroy();
  EXPECT_THAT(TakeEvents(), ElementsAre("blue_ball", "done"));
  world.Run(0.2s);
  EXPECT_THAT(TakeEvents(), ElementsAre("done"));
  Request(world.stage, "ball");
  EXPECT_THAT(TakeEvents(), ElementsAre("blue_ball", "done"));
  world.Run(0.1s);
  EXPECT_THAT(TakeEvents(), ElementsAre("red_ball", "done"));
}

// One costume thumb and one toy image are enough to take the slider from 0 to 1.
TEST_F(Bundle, PreloadsFillTheCacheAndMoveTheSlider) {
  tables.dicCostume.Put(1, {.ShoesThumb = "kite"});
  tables.dicToy.Put(1, {.imageName = "red"});
  loader.lodingValueChanged.Connect(loader, [this](float value) { events.push_back(fmt::to_string(value)); });
  loader.AssetInit();
  loader.LoadToyResource();
  world.Run(1s);
  // No time passes after this request, so the answer must come from what the preload has stored.
  Request(world.stage, "kite");
  EXPECT_THAT(events, ElementsAre("0", "1", "kite", "done"));
}

// With no bundle open, a request does not even report "done", unlike an unknown name in an open
// bundle.
TEST_F(Bundle, AMissingBundleServesNothing) {
  std::filesystem::remove(folder / "pomi.toy");
  EXPECT_THAT([this] { loader.AssetInit(); },
              testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("WWW download had an error:")));
  Request(world.stage, "kite");
  world.Run(1s);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace quillmart
