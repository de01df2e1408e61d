/*
 * Dispatches command texts by their verb and turns keystrokes into reply lines. Most commands
 * change the screen stack, the field values, the messages or the exit rules at once; MENU and
 * INPUT start an entry instead, and no command may follow until that entry has ended. A key passes
 * through a fixed order of takers: the pager, the question before leaving, the engine's own keys,
 * an open chart, and last the menu or field. Drawing only reads this state. A command that does
 * not fit the screen shown ends in a ProtocolFault.
 */
#include "engine/core/engine.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

#include "engine/chart/chart_drawing.hpp"
#include "engine/chart/chart_report.hpp"
#include "engine/core/command_arguments.hpp"
#include "engine/core/message_texts.hpp"
#include "engine/core/screen_painter.hpp"
#include "engine/screens/library_loader.hpp"
#include "engine_contract/command_frame.hpp"

namespace koba::engine {
namespace {

using screens::ScreenKind;

[[noreturn]] void fault(const std::string& what, std::string_view command) {
  throw ProtocolFault(what + ": \"" + std::string(command) + "\"");
}

struct ScreenVerb {
  std::string_view verb;
  ScreenKind kind;
};

constexpr std::array<ScreenVerb, 3> kScreenVerbs{{
    {"USE", ScreenKind::Screen},
    {"MERGE", ScreenKind::Part},
    {"OPEN", ScreenKind::Popup},
}};

std::string reply(Key key) { return std::string(keyName(key)) + "\n"; }

}  // namespace

Engine::Engine(std::filesystem::path libraryDirectory, EngineClock clock)
    : Engine(std::make_shared<LibraryShelf>(std::move(libraryDirectory)), std::move(clock)) {}

Engine::Engine(std::shared_ptr<LibraryShelf> shelf, EngineClock clock)
    : shelf_(std::move(shelf)), clock_(std::move(clock)) {}

void Engine::execute(std::string_view command) {
  assert(!awaitingKey());
  const std::string_view verb = commandVerb(command);
  if (verb == "MEMO") return memo(command);
  if (verb == "USE" || verb == "MERGE" || verb == "OPEN") return showScreen(command);
  if (verb == "EXIT") return declareExit(command);
  if (verb == "MENU") return startMenu(command);
  if (verb == "INPUT") return startInput(command);
  if (verb == "DISPLAY") return display(command);
  // The error text stays up until beginKey() clears it. The two counters only grow, so a back end
  // can compare them with the values it saw before.
  if (verb == "ERROR") {
    error_ = argumentOf(command);
    ++bells_;
    ++errors_;
    charts_.drop();
    return;
  }
  if (verb == "MESSAGE") {
    const auto comma = command.find(',');
    status_ = comma == std::string_view::npos ? "" : std::string(command.substr(comma + 1));
    // A message of blanks alone counts as no message, as does MESSAGE without a comma.
    if (status_.find_first_not_of(' ') == std::string::npos) status_.clear();
    return;
  }
  if (verb == "CLOSE") {
    // Closing what is not open leaves the screen as it is: nothing was lost.
    const auto comma = command.find(',');
    stack_.close(comma == std::string_view::npos ? std::nullopt : std::optional(command.substr(comma + 1)));
    return;
  }
  fault("sent an unknown verb", command);
}

void Engine::memo(std::string_view command) {
  const std::string name = argumentOf(command);
  try {
    // Only a pointer is kept to what the shelf returned, so shelf_ has to live as long as the
    // engine uses the library.
    library_ = &shelf_->load(name);
    libraryName_ = name;
  } catch (const screens::LibraryError& error) {
    throw ProtocolFault("sent \"" + std::string(command) +
                        "\", but the screen library does not load: " + error.what());
  }
}

// Loads the default library on the first need when no MEMO came before; later calls reuse the
// pointer.
const screens::ScreenLibrary& Engine::library() {
  if (!library_) {
    try {
      library_ = &shelf_->load(kDefaultLibrary);
      libraryName_ = kDefaultLibrary;
    } catch (const screens::LibraryError& error) {
      throw ProtocolFault("showed a screen with no MEMO before it, and the screen library " +
                          std::string(kDefaultLibrary) + " does not load: " + error.what());
    }
  }
  return *library_;
}

void Engine::showScreen(std::string_view command) {
  const std::string_view verb = commandVerb(command);
  // The search result is dereferenced without an end check, because execute() sends only the three
  // verbs of the table here. A new screen verb needs an entry in both places.
  const ScreenVerb& wanted = *std::find_if(kScreenVerbs.begin(), kScreenVerbs.end(),
                                           [&](const ScreenVerb& v) { return v.verb == verb; });
  const screens::Screen* screen = library().find(argumentOf(command));
  if (!screen) fault("asked for a screen that " + libraryName_ + " lacks", command);
  // The kind is compared before the stack is touched, so a refused command leaves the layers as
  // they were.
  if (screen->kind != wanted.kind) {
    fault("sent " + std::string(verb) + " with " + std::string(screens::screenKindName(screen->kind)) + " " +
              screen->name + " (USE shows screens, MERGE adds parts, OPEN opens pop-ups)",
          command);
  }
  if (wanted.kind == ScreenKind::Part && stack_.empty())
    fault("sent MERGE before any screen was shown", command);
  switch (wanted.kind) {
    case ScreenKind::Screen:
      // A status message belongs to the screen it came with: a calculator's
      // wait message does not stand over the menus and forms that follow.
      status_.clear();
      // Only USE takes the chart away; MERGE and OPEN leave both the chart and the status message
      // standing.
      charts_.drop();
      stack_.use(*screen);
      break;
    case ScreenKind::Part: stack_.merge(*screen); break;
    case ScreenKind::Popup: stack_.open(*screen); break;
  }
}

void Engine::declareExit(std::string_view command) {
  // Parsed into a local first, so that a faulty declaration does not overwrite the rules in force.
  auto declaration = ExitDeclaration::parse(argumentOf(command));
  if (!declaration) fault("sent an EXIT declaration with an unknown key or letter", command);
  exit_ = std::move(*declaration);
}

void Engine::startMenu(std::string_view command) {
  if (command != "MENU,RC") fault("sent a malformed MENU", command);
  if (stack_.empty()) fault("asked for a menu before any screen was shown", command);
  // The menu items come from the topmost layer, so a pop-up's menu is used while it lies over a
  // screen.
  const screens::Screen& screen = *stack_.top().screen;
  if (screen.items.empty())
    fault("asked for a menu on " + screen.name + ", which has no menu items", command);
  // The name is recorded once, at the first menu; later menus find it set and leave it.
  // onLastScreen() compares against it.
  if (askOnFirstMenu_ && firstMenuScreen_.empty()) firstMenuScreen_ = screen.name;
  // The program is now waiting for the user, so a wait message would no longer be true.
  if (isWaitMessage(status_)) status_.clear();
  menu_.emplace(screen.menuItemCount());
}

void Engine::startInput(std::string_view command) {
  const auto target = parseInputArguments(command);
  if (!target) fault("sent a malformed INPUT", command);
  PlacedField& placed = field(target->field, command);
  const std::size_t element = elementIndex(placed, target->element, command);
  const auto kind = placed.field->elementKind();
  std::string start = editableText(placed.values[element], kind);
  if (isWaitMessage(status_)) status_.clear();
  // The entry points into the stack's own field, which is why the layers must not change before it
  // ends. The start text is kept to tell an edited field from an untouched one.
  field_.emplace(FieldEntry{&placed, element, FieldEditor(placed.field->name, kind, start), start});
  charts_.entryStarts();
}

void Engine::display(std::string_view command) {
  const auto arguments = parseDisplayArguments(command);
  if (!arguments) fault("sent a malformed DISPLAY", command);
  PlacedField& placed = field(arguments->target.field, command);
  const std::size_t element = elementIndex(placed, arguments->target.element, command);
  placed.values[element] = valueOfText(arguments->value, placed.field->elementKind());
}

// Takes everything after the first comma, further commas included. "USE," gives an empty argument,
// while "USE" alone is a fault.
std::string Engine::argumentOf(std::string_view command) const {
  const auto comma = command.find(',');
  if (comma == std::string_view::npos)
    fault("sent " + std::string(command) + " without its argument", command);
  return std::string(command.substr(comma + 1));
}

PlacedField& Engine::field(const std::string& name, std::string_view command) {
  if (stack_.empty()) fault("named a field before any screen was shown", command);
  PlacedField* placed = stack_.find(name);
  if (!placed) fault("named a field that " + stack_.top().name() + " lacks", command);
  return *placed;
}

std::size_t Engine::elementIndex(const PlacedField& placed, std::optional<long> element,
                                 std::string_view command) const {
  // Commands count elements from 1 and the vector from 0: with 12 values, element 12 becomes index
  // 11, while 0 and 13 are faults. A command that names no element means the first one.
  if (!element) return 0;
  const long count = static_cast<long>(placed.values.size());
  if (*element < 1 || *element > count) {
    fault("asked for element " + std::to_string(*element) + " of " + placed.field->name + ", which has " +
              (count == 1 ? std::string("element 1 only") : "elements 1 to " + std::to_string(count)),
          command);
  }
  return static_cast<std::size_t>(*element - 1);
}

// A key or a click the engine takes ends the message and the print note of
// the last one, and starts a new print to count.
void Engine::beginKey() {
  error_.clear();
  printNote_.clear();
  printLog_.startPrint();
}

std::optional<std::string> Engine::press(const Keystroke& keystroke, std::optional<KeyTime> typedAt) {
  if (!awaitingKey()) return std::nullopt;
  // Mouse events branch off before the steps below, so none of those apply to them here.
  if (const MouseEvent* mouse = std::get_if<MouseEvent>(&keystroke)) return pressMouse(*mouse, typedAt);
  const KeyTime at = typedAt.value_or(clock_());
  // This test comes before beginKey(), so that a dropped key does not wipe the message on the
  // screen.
  if (enterAfterDigits_.drops(keystroke, at)) return std::nullopt;
  beginKey();
  // An open pager takes the key before anything below it. One of the engine's own keys can replace
  // its contents; another key that it does not take closes it, and the program hears nothing.
  if (pager_) {
    if (const EngineKey* own = std::get_if<EngineKey>(&keystroke)) {
      pressEngineKey(*own);
    } else if (!pager_->press(keystroke)) {
      pager_.reset();
    }
    return std::nullopt;
  }
  // On the run's last screen the first Esc asks; the next key answers.
  if (menu_ && keystroke == Keystroke{Key::Esc} && exit_.action(Key::Esc) != ExitAction::Ignore &&
      onLastScreen()) {
    // The first Esc finds the flag false, sets it and stops here. The second finds it true, clears
    // it and falls through to the menu, which sends the reply. Any other key in between takes the
    // branch below: it withdraws the question and is used up by doing so.
    if (!std::exchange(leaveAsked_, true)) return std::nullopt;
    leaveAsked_ = false;
  } else if (std::exchange(leaveAsked_, false)) {
    return std::nullopt;
  }
  if (const EngineKey* own = std::get_if<EngineKey>(&keystroke)) {
    pressEngineKey(*own);
    return std::nullopt;
  }
  if (charts_.isOpen()) return pressOnChart(keystroke);
  return menu_ ? pressInMenu(keystroke, at) : pressInField(keystroke);
}

bool Engine::onLastScreen() const {
  const screens::Screen& shown = *stack_.top().screen;
  return shown.escCaption == kQuitCaption || (!firstMenuScreen_.empty() && shown.name == firstMenuScreen_);
}

void Engine::notePrint(ReportNotice notice) {
  printLog_.add(std::move(notice));
  // An empty note leaves the one already on the line in place.
  if (const std::string note = printLog_.printNote(); !note.empty()) printNote_ = note;
}

void Engine::pressEngineKey(EngineKey key) {
  if (key != EngineKey::Chart) return openPager(key);
  // A chart goes with a form's fields, never with a menu (a print choice over the form).
  if (!charts_.available() || menu_) {
    ++bells_;
    error_ = kNoChartToShow;
    return;
  }
  // F6 also works from inside the pager, which would otherwise stay on top of the chart.
  pager_.reset();
  charts_.open();
}

// On a chart Esc goes back to the entry as it was, F9 prints the chart; the
// program gets no key.
std::optional<std::string> Engine::pressOnChart(const Keystroke& keystroke) {
  if (const Key* key = std::get_if<Key>(&keystroke)) {
    if (*key == Key::Esc) {
      charts_.close();
      return std::nullopt;
    }
    if (*key == Key::Fk9) {
      // The lines wait here until takeChartPrint() fetches them; a second F9 before that replaces
      // them.
      chartPrint_ = chart::chartReportLines(charts_.chart());
      return std::nullopt;
    }
  }
  ++bells_;
  return std::nullopt;
}

void Engine::chartPrinted(ReportNotice notice, std::string_view notReadyError) {
  // The outcome is read first, because the notice is moved into the log below.
  if (notice.outcome == ReportNotice::Outcome::Failed) {
    error_ = notReadyError;
    ++bells_;
  }
  notePrint(std::move(notice));
}

void Engine::openPager(EngineKey key) {
  if (key == EngineKey::Help && charts_.isOpen()) {
    pager_.emplace("Help: chart of " + charts_.chart().title, charts_.chart().about);
    return;
  }
  if (key == EngineKey::Reports) {
    pager_.emplace("Reports printed in this run, the last one first", printLog_.viewerText());
    return;
  }
  // The help of the topmost layer that has any: a pop-up's own, else the screen's.
  std::vector<std::string> help;
  std::string title = "Help";
  // Walks the layers from the top down and stops at the first with help text. If none has any, the
  // title is that of the bottom layer, over the line that says there is no help.
  for (auto layer = stack_.layers().rbegin(); layer != stack_.layers().rend() && help.empty(); ++layer) {
    help = layer->screen->help;
    title = "Help: " + (layer->screen->title.empty() ? layer->screen->name : layer->screen->title);
  }
  if (help.empty()) help.push_back("There is no help for this screen.");
  pager_.emplace(title, std::move(help));
}

std::string Engine::keyHelp() const {
  if (pager_) return pager_->keyHelp();
  const std::string reports = printLog_.printedCount() == 0 ? "" : "  F2 Reports";
  if (charts_.isOpen()) return "F9 Print  F1 Help" + reports + "  Esc Back";
  // Reading the top layer needs a stack that is not empty, which holds during an entry because
  // MENU and INPUT refuse to start without a screen.
  const screens::Screen* shown = stack_.top().screen;
  std::string help =
      menu_ ? exit_.menuHelp(shown->menuItemCount(), !menu_->typedDigits().empty(), shown->escCaption)
            : exit_.formHelp(shown->escCaption, shown->enterCaption);
  // koba's own keys go just before Esc, so that Esc stays the last group: a
  // line too long for its row leaves groups out from the left, but keeps F1.
  const std::size_t esc = help.rfind("  Esc ");
  const std::string chart = charts_.available() && field_ ? "  F6 Chart" : "";
  // With a chart and a printed report, "  F6 Chart  F1 Help  F2 Reports" goes in before the last "
  // Esc ", or at the end if there is none.
  return help.insert(esc == std::string::npos ? help.size() : esc, chart + "  F1 Help" + reports);
}

std::optional<std::string> Engine::pressInMenu(const Keystroke& keystroke, KeyTime typedAt) {
  if (const Key* key = std::get_if<Key>(&keystroke)) {
    const ExitAction action = exit_.action(*key);
    if (action == ExitAction::Ignore) return std::nullopt;
    // The reply is put together before menu_ is reset, since the selected number is lost with it.
    // Item 2 chosen with Enter gives "RET\n2\n".
    std::string lines = reply(*key);
    if (action == ExitAction::KeyAndValue) lines += std::to_string(menu_->selected()) + "\n";
    menu_.reset();
    return lines;
  }
  if (const EditKey* edit = std::get_if<EditKey>(&keystroke)) {
    if (!menu_->apply(*edit)) ++bells_;
    return std::nullopt;
  }
  // Mouse events and engine keys were taken out in press(), and keys and edit keys above, so a
  // typed character is what remains for std::get.
  switch (menu_->type(std::get<Typed>(keystroke).character)) {
    case MenuChooser::Digit::Refused: ++bells_; return std::nullopt;
    case MenuChooser::Digit::Waiting: return std::nullopt;
    case MenuChooser::Digit::Chosen: break;
  }
  // Typing the digits has already answered the menu. The time is noted so that press() can drop an
  // Enter that the user adds out of habit.
  enterAfterDigits_.chose(typedAt);
  const std::string lines = reply(Key::Ret) + std::to_string(menu_->selected()) + "\n";
  menu_.reset();
  return lines;
}

std::optional<std::string> Engine::pressInField(const Keystroke& keystroke) {
  FieldEditor& editor = field_->editor;
  if (const Key* key = std::get_if<Key>(&keystroke)) {
    const ExitAction action = exit_.action(*key);
    if (action == ExitAction::Ignore) return std::nullopt;
    if (action == ExitAction::KeyAlone) {
      field_.reset();  // the edit is dropped: the field keeps what it held
      return reply(*key);
    }
    // An incomplete entry stays open with its text, and the program gets no reply until it is
    // completed or left.
    if (!editor.complete()) {
      ++bells_;
      error_ = editor.whyIncomplete();
      return std::nullopt;
    }
    // Untouched, the field keeps its value exactly (a label included).
    const bool edited = editor.text() != field_->startText;
    // The text is copied out before field_ is reset, because the editor reference dies with the
    // entry. An untouched field skips the write below, so its value is not converted to text and
    // back.
    const std::string text = edited ? editor.sentText() : editor.text();
    if (edited) {
      field_->placed->values[field_->element] = valueOfText(text, field_->placed->field->elementKind());
    }
    field_.reset();
    return reply(*key) + text + "\n";
  }
  const bool accepted = std::holds_alternative<EditKey>(keystroke)
                            ? editor.apply(std::get<EditKey>(keystroke))
                            : editor.type(std::get<Typed>(keystroke).character);
  if (!accepted) {
    ++bells_;
    error_ = editor.refusal();
  }
  return std::nullopt;
}

chart::ChartPicture Engine::drawOpenChart(int rows, int columns) const {
  // The chart gets one row less than asked for; the last row is shared by the message and the key
  // help, and an error takes precedence over a print note.
  chart::ChartPicture picture = chart::drawChart(charts_.chart(), rows - 1, columns, chartGlyphs_);
  chart::ChartPicture whole(rows, columns);
  for (int row = 0; row < picture.rows(); ++row) {
    for (int column = 0; column < columns; ++column) whole.putGlyph(row, column, picture.at(row, column));
  }
  whole.put(rows - 1, 0, sharedRow(error_.empty() ? printNote_ : error_, keyHelp(), columns));
  return whole;
}

void Engine::render(ScreenBuffer& buffer) const {
  if (charts_.isOpen()) {
    // An empty stack and entry are passed, so the form is not painted beneath the chart, though
    // its entry is still under way.
    paintScreen(ScreenStack{}, EntryView{}, MessageLines{error_, printNote_, keyHelp()}, buffer);
    const auto picture =
        chart::drawChart(charts_.chart(), screens::kLayoutRows, ScreenBuffer::kColumns, chartGlyphs_);
    for (int row = 0; row < picture.rows(); ++row) {
      for (int column = 0; column < picture.columns(); ++column)
        buffer.putGlyph(row, column, picture.at(row, column));
    }
    if (pager_) pager_->paint(buffer);
    return;
  }
  EntryView entry;
  // One line serves three texts: the question before leaving hides a print note, which in turn
  // hides the program's status. The status is only covered and shows again once the note is
  // cleared.
  std::string status = printNote_.empty() ? status_ : printNote_;
  if (leaveAsked_) status = kLeaveQuestion;
  MessageLines lines{error_, status, awaitingKey() ? keyHelp() : std::string()};
  if (menu_) {
    entry.chosenItem = menu_->selected();
    entry.digitsTyped = !menu_->typedDigits().empty();
  } else if (field_) {
    entry.editing = field_->placed;
    entry.element = static_cast<int>(field_->element);
    entry.window = field_->editor.window();
    entry.cursorColumn = field_->editor.cursorColumn();
    // An empty field has nothing to highlight, even if the editor counts it as selected.
    entry.selected = field_->editor.selected() && !field_->editor.text().empty();
  }
  paintScreen(stack_, entry, lines, buffer);
  // Painted last, so that the pager lies over the screen and its entry.
  if (pager_) pager_->paint(buffer);
}

}  // namespace koba::engine
