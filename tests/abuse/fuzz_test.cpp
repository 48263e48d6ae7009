// Mangled tables, saves, backups, quick-saves and web replies. QUILLMART_ABUSE=50 makes each run fifty
// times as many rounds (3,000 table reads, 1,000 mangled saves, 250 backups, 10,000 quick-save loads and
// 1,000 rounds of web replies), and QUILLMART_SEED gives them other dice.

#include "abuse/abuse_test.h"
#include "platform/local/local_web_app.h"
#include "player/save/quick_save.h"
#include "player/time/google_sheet_manager.h"
#include "server/link/local_game_server.h"
#include "support/logged_errors.h"

namespace quillmart {
namespace {

/// A few random injuries. Most swap a number for an awkward value, which a parser lets through.
std::string Mangle(std::string text, Random& random, int injuries) {
  // The digits a number is looked for with; a minus sign or decimal point is not among them, so
  // "-5" can become "--1" and "1.5" can become "1.999".
  constexpr const char* kDigits = "0123456789";
  const std::array<std::string, 16> kAwkward{
      "0",    "-1", "7",    "21",   "999",     "1000", "2147483647", "-2147483648",
      "null", "[]", "\"\"", "1e39", "[[1,2]]", "0.5",  "4294967296", "99999999999999999999999"};
  // An erase can leave the text empty, and then no index is valid for the next injury, so the loop
  // stops early.
  for (; injuries > 0 && !text.empty(); --injuries) {
    const size_t at = random.Range(0, int(text.size()));
    const size_t number = text.find_first_of(kDigits, at);
    // Of the twelve kinds, 0 to 2 damage raw characters and the other nine swap a number. The
    // position in number is found before the edits but used only by kinds above 2, which have not
    // changed the text.
    const int kind = random.Range(0, 12);
    if (kind == 0) text[at] = char(random.Range(0, 256));
    if (kind == 1) text.erase(at, random.Range(1, 40));
    if (kind == 2) text.insert(at, text.substr(random.Range(0, int(text.size())), 30));
    if (kind > 2 && number != std::string::npos) {
      // Replacement starts at the first digit from the chosen position, which may lie inside a
      // number: "1234" hit at its third digit and given "999" becomes "12999". When the digits run
      // to the end of the text, find_first_not_of returns npos, and replace cuts the huge count
      // down to what is left.
      text.replace(number, text.find_first_not_of(kDigits, number) - number, random.Pick(kAwkward));
    }
  }
  return text;
}

using Fuzz = AbuseTest;

TEST_F(Fuzz, ATableLoadsOrSaysWhereItIsWrong) {
  std::filesystem::copy(options.assets / "tables", folder / "tables");
  const std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(folder / "tables"), {});
  int refused = 0;
  for (int round = 0; round < Rounds(60); ++round) {
    const std::filesystem::path& file = whim.Pick(files);
    const std::string sound = ReadFile(file);
    ReplaceFile(file, Mangle(sound, whim, whim.Range(1, 4)));
    try {
      // A fresh reader takes the whole folder again. A mangled table that still reads is accepted,
      // but an exception other than TableError is not caught and fails the test.
      DTManager(folder / "tables").ReadAll();
    } catch (const TableError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(file.stem().string()));
      ++refused;
    }
    // Putting the sound text back leaves one damaged table per round, which is why the error can
    // be expected to name exactly this file.
    ReplaceFile(file, sound);
  }
  // Without a single refusal the check on the message would never have run.
  EXPECT_GT(refused, 0);
}

TEST_F(Fuzz, AMangledSaveIsMendedAndPlays) {
  Start(scenes::kStore, LateGame()).Wait(70s);
  TheGame().player.save.SaveAll();
  const KeyValues sound = KeyValueStore::Parse(TheGame().player.save.Export()).value();
  for (int round = 0; round < Rounds(20) && !HasFailure(); ++round) {
    BeginRound();
    std::vector<std::string> members, injured;
    for (const auto& [key, value] : sound) {
      // Seven values in eight stay as they were; the eighth gets one or two injuries.
      std::string member =
          fmt::format("\"{}\":{}", key, whim.Range(0, 8) ? value : Mangle(value, whim, whim.Range(1, 3)));
      // Each member is parsed alone, and one that no longer parses is renamed and set to 0. The
      // save as a whole therefore stays readable, and the game has to cope with wrong values and
      // missing keys. One member in thirty is lost this way even when it parses.
      if (whim.Range(0, 30) == 0 || !KeyValueStore::Parse("{" + member + "}"))
        member = "\"lost_" + key + "\":0";
      if (!member.ends_with(":" + value)) injured.push_back(member);
      members.push_back(member);
    }
    SCOPED_TRACE(fmt::format("{}", fmt::join(injured, "\n")));
    Start(scenes::kStore, fmt::format("{{{}}}", fmt::join(members, ","))).Monkey(100);
    ExpectRecordAndSaveAgree();
    EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty());
  }
}

TEST_F(Fuzz, AMangledBackupIsRefusedOrSound) {
  for (int round = 0; round < Rounds(5) && !HasFailure(); ++round) {
    BeginRound();
    Start(scenes::kHub);
    const std::string before = driver->ReadSave();
    // Each try mangles a new copy of the late game, and the loop ends with the first one that
    // Restore accepts. Until then each refusal must leave the stored save exactly as it was.
    while (!TheGame().player.save.Restore(Mangle(LateGame(), whim, whim.Range(2, 12)))) {
      ASSERT_EQ(driver->ReadSave(), before);
    }
    Start();
    EXPECT_THAT(TheGame().player.save.TakeProblems(), testing::IsEmpty());
  }
}

TEST_F(Fuzz, AMangledQuickSaveKeepsNamesAndCountsInStep) {
  World world(1);
  auto& counters = world.services.Add<DBManager>();
  counters.var_name = {"toy 1", "moon 22", "customer 333"};
  counters.var_count = {1, 2, 3};
  auto& file = world.services.Add<SaveNLoad>(counters, folder.path);
  file.CallSave();
  const std::string sound = ReadFile(folder / "ivd.dat");
  for (int round = 0; round < Rounds(200); ++round) {
    ReplaceFile(folder / "ivd.dat", Mangle(sound, whim, whim.Range(1, 12)));
    file.CallLoad();
    // Names and counts are parallel lists, so only their lengths are compared, not what was read.
    // The same counters serve all rounds, so a load that gives up halfway must also leave them in
    // step.
    ASSERT_EQ(counters.var_name.size(), counters.var_count.size());
  }
}

/// The two stand-ins, behind a network that mangles some of their replies.
class NoisyNetwork : public HttpClient {
 public:
  static constexpr const char* kServer = "http://server.test";

  // The references point into the services of beyond, and members are initialised in the order of
  // their declaration, so beyond must stay declared above server and webApp.
  NoisyNetwork(const std::filesystem::path& folder, Random& random)
      : server(beyond.services.Add<LocalGameServer>(folder / "register.json")),
        webApp(beyond.services.Add<LocalWebApp>(LocalWebApp::Settings{{{"GIFT", 2}}, folder / "redeemed.txt"},
                                                std::chrono::system_clock::now)),
        random(random) {}

  void Send(HttpRequest request, Callback done) override {
    const bool forServer = request.url.starts_with(kServer);
    if (forServer) request.url.erase(0, std::strlen(kServer));
    HttpClient& peer = forServer ? static_cast<HttpClient&>(server) : webApp;
    peer.Send(std::move(request), [this, forServer, done](HttpResponse reply) {
      // One server reply in four is mangled, but Range(0, 1) can only give 0, so each web app
      // reply is. Only the body changes.
      if (random.Range(0, forServer ? 4 : 1) == 0)
        reply.body = Mangle(reply.body, random, random.Range(1, 4));
      done(reply);
    });
  }

  World beyond{1};

 private:
  LocalGameServer& server;
  LocalWebApp& webApp;
  Random& random;
};

TEST_F(Fuzz, MangledWebRepliesBreakNothingAndLeaveTheGoldAlone) {
  options.settings.serverBaseURL = NoisyNetwork::kServer;
  options.settings.webAppURL = "http://web-app.test";
  NoisyNetwork network(folder.path, whim);
  options.network = &network;
  for (int round = 0; round < Rounds(20) && !HasFailure(); ++round) {
    BeginRound();
    Driver& game = Start(scenes::kServerStore);
    game.playFrame = [&](World& world) {
      network.beyond.Step();
      world.Step();
    };
    TheGame().webApp.SendCode("GIFT");
    for (int visit = 0; visit < 6; ++visit) {
      game.Wait(4s);
      if (game.CanTap("nickname")) {
        game.Tap("nickname");
        game.Type("Pomi");
        game.PressKey("Return");
      }
      game.Wait(20s);
      TheGame().world.LoadScene(scenes::kServerStore);
    }
    // The gold must still equal that of a new player, so a garbled reply may not pay anything out.
    EXPECT_EQ(Record().goldList, PlayerData().goldList);
    ExpectRecordAndSaveAgree();
  }
  // The game holds a pointer to network and playFrame a reference to it, so the game must go
  // before this local does.
  driver.reset();
}

}  // namespace
}  // namespace quillmart
