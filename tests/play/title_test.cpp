/*
 * Takes a player from the title screen through consent and the comic to the store, and shows what
 * happens when a table cannot be read. The comic can be reached only after the terms are accepted
 * and the title is tapped, which the fixture does for the tests that start there. Restarts and
 * prepared saves show which of these steps are not repeated.
 */
#include <fstream>

#include "support/beginner.h"
#include "support/logged_errors.h"
#include "support/play_test.h"

namespace quillmart {
namespace {

using testing::HasSubstr;

class TitleTest : public PlayTest {
 protected:
  Driver& StartComic(const std::string& save = {}) {
    Driver& game = Start("", save);
    Beginner(game).AcceptTerms();
    game.Tap("tap_to_start");
    game.WaitFor("comic_page");
    return game;
  }
  bool ReachesStore() {
    return driver->WaitUntil([this] { return TheGame().world.SceneName() == scenes::kStore; }, 2s);
  }
};

TEST_F(TitleTest, ConsentNeedsBothBoxesAndIsAskedOnceInTheFirstLanguage) {
  options.deviceIsKorean = true;
  Driver& game = Start("");
  game.Tap(Vec2{0, 0});
  game.WaitFor("privacy");
  game.Tap("privacy");
  // One box is ticked, so neither accepting nor starting works yet. Reading the terms in between
  // must not count as ticking the second.
  EXPECT_FALSE(game.CanTap("accept"));
  EXPECT_FALSE(game.CanTap("tap_to_start"));
  game.Tap("read_terms");
  EXPECT_TRUE(game.Sees("terms_text"));
  game.Tap("terms_popup/close");
  game.Tap("conditions");
  game.Tap("accept");

  // The device changes its language, but the prompt stays Korean because the language was settled
  // on the first start.
  game.options.deviceIsKorean = false;
  game.Restart();
  game.WaitFor("tap_to_start");
  EXPECT_EQ(game.TextOf("tap_to_start/prompt"), "화면을 눌러 시작");
}

TEST_F(TitleTest, TheComicPlaysByItselfAndEndsInTheStoresName) {
  Driver& game = StartComic();
  game.WaitFor("name_entry", 30s);
  const auto enter = [&](const std::string& name) {
    // Twelve presses clear the longest earlier entry, which has eleven characters.
    for (int i = 0; i < 12; ++i) game.PressKey("Backspace");
    game.Type(name);
    game.Tap("store_name_popup/ok");
  };
  enter("   ");
  EXPECT_TRUE(SeesNotice(NoticeId::StoreNameEmpty));
  enter("12345678901");
  EXPECT_TRUE(SeesNotice(NoticeId::StoreNameTooLong));
  // Ten characters once the outer spaces are trimmed, twelve with them. It is accepted where
  // eleven digits were refused, so the length is taken after trimming and in characters, not
  // bytes.
  enter(" 포미네 장난감 가게 ");
  EXPECT_TRUE(ReachesStore());
  EXPECT_THAT(Record().storeName, testing::ElementsAre("포미네 장난감 가게"));
}

TEST_F(TitleTest, ATapHoldsAPanelAndANamedStoreIsNotNamedAgain) {
  Driver& game = StartComic(R"({"storeName": ["Mine"]})");
  // The first tap holds the panel, which is still there after twenty seconds. The second lets the
  // comic run on, and the third leaves its end for the store without asking for a name.
  game.Tap("comic_page");
  game.Wait(20s);
  EXPECT_TRUE(game.Sees("comic_panel_1"));
  EXPECT_THAT(game.TextOf("comic_caption"), HasSubstr("Grandma"));
  game.Tap("comic_page");
  game.Wait(30s);
  EXPECT_FALSE(game.Sees("name_entry"));
  game.Tap("comic_page");
  EXPECT_TRUE(ReachesStore());
}

TEST_F(TitleTest, ABrokenTableIsNamedWithItsLineAndColumn) {
  TemporaryFolder assets;
  for (const auto& entry : std::filesystem::directory_iterator(options.assets)) {
    if (entry.path().filename() != "tables") create_symlink(entry, assets.path / entry.path().filename());
  }
  // The tables are copied rather than linked, because writing through a link would overwrite the
  // real file.
  copy(options.assets / "tables", assets.path / "tables");
  std::ofstream(assets.path / "tables/MText.csv") << "ID,KR,EN\noops,가,a\n";
  options.assets = assets.path;
  Driver& game = Start("");
  game.Wait(3s);
  EXPECT_THAT(game.TextOf("load_failure"),
              testing::AllOf(HasSubstr("MText"), HasSubstr("2"), HasSubstr("ID")));
  EXPECT_FALSE(game.Sees("tap_to_start"));
  // The game is shut down before the log is read, so errors from closing would be counted as well.
  driver.reset();
  EXPECT_THAT(TakeLoggedErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace quillmart
