/*
 * Replays a recorded transcript line by line. Lines starting with "> " are commands, which either
 * change the model of the screens shown or are checked against it. Lines starting with "<" are
 * replies, which are checked against the field that the last INPUT left waiting, so the lines must
 * be fed in file order. A wrong use becomes one string in a list and the replay goes on, so one
 * pass can report several faults. The fields and screens are pointers into the caller's libraries,
 * which must stay alive and unchanged during the check.
 */
#include "tests/consistency/transcript_check.hpp"

#include <fstream>
#include <optional>

#include "engine/core/command_arguments.hpp"
#include "engine/core/exit_declaration.hpp"
#include "engine/core/number_text.hpp"
#include "engine_contract/command_frame.hpp"
#include "engine_contract/trim_blanks.hpp"

namespace koba::testing {
namespace {

using screens::ArrayField;
using screens::Field;
using screens::NumberField;
using screens::Screen;
using screens::ScreenKind;
using screens::TextField;

class Checker {
 public:
  Checker(std::string transcript, const Libraries& libraries)
      : transcript_(std::move(transcript)), libraries_(libraries) {}

  void line(int number, std::string_view text);
  // Callable only on an rvalue, since it moves the list out and leaves the checker spent.
  std::vector<std::string> faults() && { return std::move(faults_); }

 private:
  void command(std::string_view text);
  void reply(std::string_view text);
  void showScreen(std::string_view verb, std::string_view name);
  const Field* field(const engine::FieldTarget& target);
  void fault(const std::string& what);
  std::string shownNames() const;

  std::string transcript_;
  const Libraries& libraries_;
  int line_ = 0;
  std::string command_;
  std::string libraryName_ = "KOBA2.LBR";
  std::vector<std::vector<const Screen*>> layers_;  // each: a screen (or pop-up) and the parts merged into it
  const Field* asked_ = nullptr;                    // the field of the INPUT whose reply comes next
  // Tells the two reply lines of an INPUT apart: the key comes first, then the value. It has
  // meaning only while asked_ is set.
  bool keyRead_ = false;
  std::vector<std::string> faults_;
};

// While a reply is handled, line_ is the reply's line but command_ is still the INPUT before it,
// so the fault names both.
void Checker::fault(const std::string& what) {
  faults_.push_back(transcript_ + ":" + std::to_string(line_) + ": " + command_ + ": " + what);
}

// Names the top layer only, its base screen first, such as "FORM.AID+TOTALS.AID" after a MERGE.
std::string Checker::shownNames() const {
  if (layers_.empty()) return "no screen";
  std::string names;
  for (const auto* screen : layers_.back()) names += (names.empty() ? "" : "+") + screen->name;
  return names;
}

void Checker::line(int number, std::string_view text) {
  line_ = number;
  if (text.starts_with("> ")) {
    command_ = std::string(text.substr(2));
    command(command_);
  } else if (text.starts_with("< ") || text == "<") {
    // A bare "<" is one character long, and substr(2) on it would throw, so it is passed on as an
    // empty reply.
    reply(text.size() > 2 ? text.substr(2) : std::string_view{});
  }
}

void Checker::reply(std::string_view text) {
  // Replies to a MENU, or to an INPUT whose field was not found, have nothing to be checked
  // against.
  if (!asked_) return;
  if (!keyRead_) {
    keyRead_ = true;
    // No value line follows ESC, so the INPUT ends with the key.
    if (trimBlanks(text) == "ESC") asked_ = nullptr;
    return;
  }
  const auto value = trimBlanks(text);
  if (!value.empty() && !engine::isNumberText(value) &&
      std::holds_alternative<NumberField>(asked_->elementKind())) {
    fault(asked_->name + " is a number field, and the program reads the text \"" + std::string(text) +
          "\" from it");
  }
  asked_ = nullptr;
}

void Checker::command(std::string_view text) {
  const std::string_view verb = commandVerb(text);
  const auto comma = text.find(',');
  // Everything after the first comma, later commas included: "EXIT,TAB=V,ESC=A" gives
  // "TAB=V,ESC=A". INPUT and DISPLAY hand the whole text to their own parsers instead.
  const std::string_view argument =
      comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  if (verb == "MEMO") {
    // The name is kept even if the library is unknown, so later screens are skipped in silence
    // instead of being looked up in the previous library.
    libraryName_ = std::string(argument);
    if (!libraries_.contains(libraryName_)) fault("there is no screen library " + libraryName_);
  } else if (verb == "USE" || verb == "MERGE" || verb == "OPEN") {
    showScreen(verb, argument);
  } else if (verb == "CLOSE") {
    // Parts merged into the pop-up go with it, as they share its layer.
    if (layers_.size() > 1 && layers_.back().front()->kind == ScreenKind::Popup) layers_.pop_back();
  } else if (verb == "EXIT") {
    if (!engine::ExitDeclaration::parse(argument)) fault("the declaration names an unknown key or letter");
  } else if (verb == "MENU") {
    if (layers_.empty() || layers_.back().front()->items.empty()) fault(shownNames() + " has no menu items");
  } else if (verb == "INPUT") {
    const auto target = engine::parseInputArguments(text);
    if (!target) return fault("not a well-formed INPUT");
    asked_ = field(*target);
    keyRead_ = false;
  } else if (verb == "DISPLAY") {
    const auto arguments = engine::parseDisplayArguments(text);
    if (!arguments) return fault("not a well-formed DISPLAY");
    const Field* shown = field(arguments->target);
    const auto value = trimBlanks(arguments->value);
    // A missing field has been reported by field() already, and a blank value fits either kind.
    if (!shown || value.empty()) return;
    const bool number = engine::isNumberText(value);
    if (number && std::holds_alternative<TextField>(shown->elementKind())) {
      fault(shown->name + " is a text field, and the program shows a number in it");
    } else if (!number && std::holds_alternative<NumberField>(shown->elementKind())) {
      fault(shown->name + " is a number field, and the program shows the label \"" + arguments->value +
            "\" in it");
    }
  } else if (verb != "ERROR" && verb != "MESSAGE") {
    fault("the engine knows no verb " + std::string(verb));
  }
}

void Checker::showScreen(std::string_view verb, std::string_view name) {
  const auto library = libraries_.find(libraryName_);
  if (library == libraries_.end()) return;  // reported at its MEMO
  const Screen* screen = library->second.find(name);
  const ScreenKind wanted = verb == "USE"     ? ScreenKind::Screen
                            : verb == "MERGE" ? ScreenKind::Part
                                              : ScreenKind::Popup;
  if (!screen) return fault(libraryName_ + " has no screen " + std::string(name));
  // A screen of the wrong kind leaves the layers as they were, so later fields are still looked up
  // on the screens before it.
  if (screen->kind != wanted) {
    return fault(std::string(name) + " is a " + std::string(screens::screenKindName(screen->kind)) +
                 ", and " + std::string(verb) + " needs a " + std::string(screens::screenKindName(wanted)));
  }
  if (wanted == ScreenKind::Screen) {
    // USE drops all layers, open pop-ups included.
    layers_.assign(1, {screen});
  } else if (wanted == ScreenKind::Popup) {
    layers_.push_back({screen});
  } else if (layers_.empty()) {
    fault("MERGE before any screen is shown");
  } else {
    layers_.back().push_back(screen);
  }
}

const Field* Checker::field(const engine::FieldTarget& target) {
  // Searches from the top layer down, and in each layer from the part merged last to the base. A
  // field on a pop-up therefore hides one of the same name below it, while other fields below stay
  // reachable.
  for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
    for (auto screen = layer->rbegin(); screen != layer->rend(); ++screen) {
      const Field* found = (*screen)->field(target.field);
      if (!found) continue;
      const auto* array = std::get_if<ArrayField>(&found->kind);
      if (!target.element && array) {
        // An array needs an element from 1 to its size, so 4 on an array of 3 is a fault. A single
        // field may be given element 1 or none.
        fault(found->name + " is an array of " + std::to_string(array->elements) +
              ", and no element is named");
      } else if (target.element && *target.element != 1 && !array) {
        fault(found->name + " is a single field, and element " + std::to_string(*target.element) +
              " is named");
      } else if (target.element && array && (*target.element < 1 || *target.element > array->elements)) {
        fault(found->name + " has elements 1 to " + std::to_string(array->elements) + ", not " +
              std::to_string(*target.element));
      }
      // Returned even after an element fault, so the caller still checks the kind and one command
      // can give two faults.
      return found;
    }
  }
  fault("no field " + target.field + " on " + shownNames());
  return nullptr;
}

}  // namespace

std::vector<std::string> checkTranscript(const std::filesystem::path& transcript,
                                         const Libraries& libraries) {
  Checker checker(transcript.string(), libraries);
  std::ifstream in(transcript);
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    // Drops the CR of a CR LF line end, which would otherwise become part of the last argument,
    // such as a screen name.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    checker.line(number, text);
  }
  return std::move(checker).faults();
}

}  // namespace koba::testing
