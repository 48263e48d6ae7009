/*
 * Offers a set of requests to the game server beside the login controls and writes the outcome
 * into one text. The buttons go through AddRequest, which puts up the kSeeLog text and then sends.
 * Trouble and login results arrive through the signals of roads, whose HttpHelper the requests
 * share, except for the probe, which has an ApiHandler of its own.
 */
#include "scenes/developer/pages.h"
#include "scenes/game.h"
#include "server/link/api_handler.h"
#include "server/roads/title_server_controls.h"
#include "server/server_link.h"

namespace quillmart {
namespace {

constexpr TextId kAdvice{106031};
constexpr TextId kLoggedIn{106032};
constexpr TextId kSeeLog{106033};

/// Sends the game server's test request and its samples, and shows what comes back.
class ServerPage : public Component {
 public:
  ServerPage(Node& node, Game& game)
      : Component(node),
        game(game),
        panel(AddPanel(node, "panel", {0, -130}, {1400, 2220})),
        roads(panel.AddChild("roads", {0, 950})
                  .Add<TitleServerControls>(game.ui, game.server, node.AddChild("popups"))
                  .roads),
        answer(AddLabel(game.ui, AddBox(panel, "well", {0, -530}, {1240, 960}, theme::kWell).node,
                        "server_answer", kAdvice, {0, 0}, {1160, 900}, theme::kSmall.Wrapped())) {
    // this->game is the member; plain game would name the constructor's parameter, which the
    // lambda does not capture.
    roads.stopped.Connect(*this,
                          [this](ServerTrouble trouble) { answer.text = Explain(this->game.dt, trouble); });
    roads.loggedIn.Connect(*this, [this] { ShowAccount(); });
    roads.created.Connect(*this, [this] { ShowAccount(); });

    HttpHelper& http = roads.http;
    ApiHandler& probe = node.Add<ApiHandler>(game.server);
    AddRequest("test_api", TextId{106034}, [this, &http] {
      constexpr size_t kWhatFits = 800;
      TestApi(http,
              Guard([this](const std::string& list) { answer.text = Printable(list.substr(0, kWhatFits)); }));
    });
    // From this one on, no callback is passed, so kSeeLog stays up unless a signal of roads
    // replaces it.
    AddRequest("probe", TextId{106035}, [&probe] { probe.GetRequest(); });
    AddRequest("post_json", TextId{106036}, [&http] { http.CreatePost(Post_API::Device_Tocken_Set); });
    AddRequest("post_form", TextId{106037}, [&http] { http.CreatePostWithFormData(); });
    AddRequest("put", TextId{106038}, [&http] { http.UpdatePost(); });
    AddRequest("delete", TextId{106039}, [&http] { http.DeletePost(); });
    AddRequest("get_without_token", TextId{106040}, [&http] { http.GetNonExistentPost(); });
    AddRequest("get_invalid", TextId{106041}, [&http] { http.GetInvalidUrl(); });
  }

 private:
  /// Cutting a text short may split a character.
  static std::string Printable(std::string text) {
    // Bytes above '~' become question marks. They are compared as unsigned, since a signed char
    // would make 0xC3 negative and let it through.
    std::ranges::replace_if(
        text, [](unsigned char c) { return c > '~'; }, '?');
    return text;
  }

  void AddRequest(const char* name, TextId label, Action send) {
    // Two columns filled row by row: requests 0 and 1 share y = 720, and request 2 starts the next
    // row at (-315, 530).
    const Vec2 at{requests % 2 ? 315 : -315, 720 - requests / 2 * 190};
    const theme::Tone& tone = requests++ == 0 ? theme::kCoral : theme::kCream;
    AddButton(game.ui, panel, name, at, {600, 150}, {tone, label}).tapped.Connect(*this, [this, send] {
      // Set before sending, so that an answer arriving during the call is not overwritten.
      answer.text = game.dt.GetMtext(kSeeLog);
      send();
    });
  }

  void ShowAccount() {
    const PlayerManager& account = game.server.account;
    answer.text =
        game.dt.Format(kLoggedIn, account.dicBuilding.size(), account.dicToy.size(), account.choco.str());
  }

  Game& game;
  Node& panel;
  ServerRoads& roads;
  Text& answer;
  int requests = 0;
};

}  // namespace

void BuildServerPage(Node& page, Game& game) { page.Add<ServerPage>(game); }

}  // namespace quillmart
