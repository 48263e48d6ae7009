// Plays the game by commands from standard input, and answers each with a line of JSON: see docs/driver.md.
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/command_line.h"
#include "driver/bot/bot.h"
#include "driver/driver.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/widgets/text.h"

using namespace quillmart;
using Json = nlohmann::ordered_json;

namespace {

// Reads a command line piece by piece. Each read uses up its text, so callers must ask in the
// order in which the arguments are written.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : stream(line) {}

  std::string Word() { return Next<std::string>("a name"); }
  double Number() {
    const double number = Next<double>("a number");
    if (number < 0) throw std::runtime_error("expected a number that is not negative");
    return number;
  }
  std::string Rest() {
    std::string rest;
    // Drops the one separator after the command and keeps further spaces, so typed text may begin
    // with a space.
    stream.ignore();
    std::getline(stream, rest);
    return rest;
  }
  bool AtEnd() { return (stream >> std::ws).eof(); }
  // Looks ahead without using up the word. A word that starts with a sign or a point does not
  // count as a number.
  bool AtNumber() { return !AtEnd() && std::isdigit(stream.peek()); }

 private:
  template <class T>
  T Next(const char* kind) {
    T value{};
    // Text that is absent or does not parse throws, and Obey turns that into an error answer.
    if (!(stream >> value)) throw std::runtime_error(fmt::format("expected {}", kind));
    return value;
  }

  std::istringstream stream;
};

Json Tree(const World& world) {
  Json nodes = Json::array();
  for (const Sighting& sighting : LookAt(world)) {
    const Rect rect = sighting.node->WorldRect();
    // World coordinates have their origin in the middle and y pointing up; the answer counts from
    // the top left with y pointing down. On a canvas of 400 by 600, a left edge at -100 and a top
    // edge at 200 become the corner 100, 100.
    const glm::ivec2 corner = glm::round(Vec2{rect.min.x, -rect.max.y} + kCanvasSize / 2.f),
                     size = glm::round(rect.Size());
    Json node{{"name", sighting.node->Name()}, {"rect", {corner.x, corner.y, size.x, size.y}}};
    if (const Text* text = dynamic_cast<Text*>(sighting.node->graphic)) node["text"] = text->text;
    node["tappable"] = sighting.IsTappable();
    nodes.push_back(std::move(node));
  }
  return {{"scene", world.SceneName()}, {"nodes", std::move(nodes)}};
}

void Tap(Driver& driver, Arguments& arguments) {
  if (!arguments.AtNumber()) return driver.Tap(arguments.Word());
  // Braces evaluate from left to right, so x is read before y. The next line undoes the conversion
  // in Tree: on a canvas of 400 by 600, 100, 100 goes back to -100, 200.
  const Vec2 fromTopLeft{arguments.Number(), arguments.Number()};
  driver.Tap(Vec2{fromTopLeft.x - kCanvasSize.x / 2, kCanvasSize.y / 2 - fromTopLeft.y});
}

Json Play(Bot& bot, Arguments& arguments) {
  const Seconds length = arguments.Number() * 1min;
  const bool declines = !arguments.AtEnd();
  // The second argument is optional, but a word other than no-videos is refused before the bot
  // starts to play.
  if (declines && arguments.Word() != "no-videos") throw std::runtime_error("expected no-videos");
  Json milestones = Json::object();
  for (const auto& [name, minute] :
       bot.Play(length, declines ? Bot::Videos::Declined : Bot::Videos::Watched).All())
    milestones[name] = minute;
  return {{"milestones", std::move(milestones)}};
}

std::string Answer(const Json& fields) {
  Json answer{{"ok", !fields.contains("error")}};
  answer.update(fields);
  // Dumps without line breaks, since each answer is one line. Bytes that are not valid UTF-8 are
  // replaced, where the default handling would throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The try covers the whole function, so a bad argument or a failed action becomes an answer with
// an error and the session goes on. Commands with a result return early; the others share the
// plain ok at the end.
std::string Obey(Driver& driver, Bot& bot, const std::string& line, glm::ivec2 size) try {
  Arguments arguments(line);
  const std::string command = arguments.Word();
  if (command == "tree") return Answer(Tree(driver.game->world));
  if (command == "bot") return Answer(Play(bot, arguments));
  // Passed on as text, which keeps the digits of numbers beyond 64 bits.
  if (command == "save") return fmt::format(R"({{"ok":true,"save":{}}})", driver.ReadSave());

  if (command == "wait") {
    driver.Wait(Seconds(arguments.Number()));
  } else if (command == "tap") {
    Tap(driver, arguments);
  } else if (command == "drag") {
    // Read in a statement of its own, because the order in which function arguments are evaluated
    // is not fixed.
    const std::string from = arguments.Word();
    driver.Drag(from, arguments.Word());
  } else if (command == "scroll") {
    driver.ScrollTo(arguments.Word());
  } else if (command == "type") {
    driver.Type(arguments.Rest());
  } else if (command == "key") {
    driver.PressKey(arguments.Rest());
  } else if (command == "shot") {
    driver.Shoot(arguments.Rest(), size);
  } else if (command == "restart") {
    driver.Restart(Seconds(arguments.AtEnd() ? 0 : arguments.Number()));
  } else if (command == "monkey") {
    driver.Monkey(int(arguments.Number()));
  } else {
    throw std::runtime_error("unknown command: " + command);
  }
  return Answer(Json::object());
} catch (const std::exception& error) {
  return Answer({{"error", error.what()}});
}

}  // namespace

int main(int argc, char** argv) try {
  auto parsed = ParseCommandLine(Program::Driver, argc, argv);
  // Parsing yields either an exit code, which ends the program here, or the options.
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  const CommandLine& options = std::get<CommandLine>(parsed);
  Log::WriteToConsole(Log::Level::Info);
  Log::ErrorRecorder errors;

  Driver driver(options.game, options.importFile.empty() ? "" : ReadFile(options.importFile));
  Bot bot(driver);
  // Empty lines get no answer. The flush after each answer lets a program at the other end of a
  // pipe read it before sending its next command.
  for (std::string line; std::getline(std::cin, line);) {
    if (!line.empty())
      std::cout << Obey(driver, bot, line, options.size.value_or(glm::ivec2{540, 960})) << std::endl;
  }
  // Depends on what the recorder holds, not on the answers: a command refused with an error does
  // not by itself change the exit code.
  return errors.Take().empty() ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "quillmart-drive: " << error.what() << '\n';
  return 1;
}
