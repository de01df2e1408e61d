#pragma once
// The screen engine's model: it carries out the command texts a program sends,
// runs the MENU and INPUT entries on the keys it is given, and draws what it
// shows into a ScreenBuffer. It reads no terminal and no pipe; the back ends
// (ncurses, headless) feed it and show its buffer.

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/chart/chart_picture.hpp"
#include "engine/chart/dot_canvas.hpp"
#include "engine/core/chart_holder.hpp"
#include "engine/core/engine_clock.hpp"
#include "engine/core/enter_after_digits.hpp"
#include "engine/core/exit_declaration.hpp"
#include "engine/core/field_editor.hpp"
#include "engine/core/keystroke.hpp"
#include "engine/core/library_shelf.hpp"
#include "engine/core/menu_chooser.hpp"
#include "engine/core/pager.hpp"
#include "engine/core/print_log.hpp"
#include "engine/core/screen_buffer.hpp"
#include "engine/core/screen_stack.hpp"

namespace koba::engine {

// A command the engine cannot carry out: the program and the engine no longer
// agree, and the run ends. The text reads after the program's name:
// "sent an unknown verb: \"FOO,1\"".
class ProtocolFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Engine {
 public:
  // A program that sends no MEMO (ZZZKOBA2) takes its screens from this library.
  static constexpr std::string_view kDefaultLibrary = "KOBA2.LBR";

  // The clock tells when a key was typed, where the back end does not say.
  explicit Engine(std::filesystem::path libraryDirectory, EngineClock clock = steadyNow);
  // An engine sharing libraries already loaded (many short sessions, as a
  // fuzz target runs them, read each library once).
  explicit Engine(std::shared_ptr<LibraryShelf> shelf, EngineClock clock = steadyNow);

  // The first screen on which the program asks for a menu is the run's last
  // screen, as the main menu is: Esc there asks before it leaves. For a run
  // of a program whose top menu ends the run (ZZZKOBA2).
  void askBeforeLeavingFirstMenu() { askOnFirstMenu_ = true; }

  // Reads the library most programs MEMO first while the first program
  // starts, so that its first screen does not wait for the reading.
  void preloadLibrary() { shelf_->preload(kDefaultLibrary); }

  // Carries out one command text; throws ProtocolFault. Must not be called
  // while an entry waits for keys.
  void execute(std::string_view commandText);

  // True while a MENU or INPUT entry waits for keys.
  bool awaitingKey() const { return menu_.has_value() || field_.has_value(); }

  // Hands one key to the entry under way. When the key ends the entry, the
  // reply lines ("RET\n2\n", "ESC\n") are returned; keys while no entry is
  // under way are dropped.
  // typedAt: when the key was typed (a key typed ahead waits for its entry);
  // nothing: now, by the engine's clock.
  std::optional<std::string> press(const Keystroke& keystroke, std::optional<KeyTime> typedAt = std::nullopt);

  void render(ScreenBuffer& buffer) const;

  // A report a program printed, or failed to print: a printed one is noted
  // on the message line until the next key (an ERROR shows first) and kept
  // for the F2 viewer.
  void notePrint(ReportNotice notice);
  const PrintLog& printLog() const { return printLog_; }

  // A chart the program offered for the result it shows; the entry that
  // follows holds it, and F6 opens it. Braille or plain characters, as the
  // terminal's locale allows.
  void offerChart(ChartNotice chart) { charts_.offer(std::move(chart)); }
  void setChartGlyphs(chart::Glyphs glyphs) { chartGlyphs_ = glyphs; }
  bool chartOpen() const { return charts_.isOpen() && !pager_; }
  // The open chart drawn at a size of its own (a larger terminal), its
  // message and key help on the bottom line. Only while chartOpen().
  chart::ChartPicture drawOpenChart(int rows, int columns) const;
  // F9 on a chart asks for its report: the lines to print, taken once.
  std::optional<std::vector<std::string>> takeChartPrint() {
    return std::exchange(chartPrint_, std::nullopt);
  }
  // The outcome of printing it: noted like a program's report, and a
  // failure shown as an ERROR.
  void chartPrinted(ReportNotice notice, std::string_view notReadyError);

  // How often the console bell has been rung: once per ERROR and once per key
  // that an entry refused. A back end rings it when the count grows.
  int bellCount() const { return bells_; }

  // How many ERROR commands the program has sent. Keys typed ahead before an
  // ERROR appeared were meant for the dialogue as it was: a back end that
  // keeps type-ahead drops it when the count grows.
  int errorCount() const { return errors_; }

 private:
  struct FieldEntry {
    PlacedField* placed;
    std::size_t element;
    FieldEditor editor;
    std::string startText;
  };

  void memo(std::string_view command);
  void showScreen(std::string_view command);
  void declareExit(std::string_view command);
  void startMenu(std::string_view command);
  void startInput(std::string_view command);
  void display(std::string_view command);

  const screens::ScreenLibrary& library();
  std::string argumentOf(std::string_view command) const;
  PlacedField& field(const std::string& name, std::string_view command);
  std::size_t elementIndex(const PlacedField& placed, std::optional<long> element,
                           std::string_view command) const;
  void pressEngineKey(EngineKey key);
  void openPager(EngineKey key);
  std::optional<std::string> pressOnChart(const Keystroke& keystroke);
  std::string keyHelp() const;
  std::optional<std::string> pressInMenu(const Keystroke& keystroke, KeyTime typedAt);
  void beginKey();
  std::optional<std::string> pressMouse(const MouseEvent& mouse, std::optional<KeyTime> typedAt);
  // Esc on this menu would end the run.
  bool onLastScreen() const;
  std::optional<std::string> pressInField(const Keystroke& keystroke);

  std::shared_ptr<LibraryShelf> shelf_;
  const screens::ScreenLibrary* library_ = nullptr;
  std::string libraryName_;
  ScreenStack stack_;
  ExitDeclaration exit_;
  std::string error_;
  std::string status_;
  int bells_ = 0;
  int errors_ = 0;
  EngineClock clock_;
  EnterAfterDigits enterAfterDigits_;
  bool askOnFirstMenu_ = false;
  std::string firstMenuScreen_;  // the screen of the run's first menu
  bool leaveAsked_ = false;      // the question is on the message line
  std::optional<MenuChooser> menu_;
  std::optional<FieldEntry> field_;
  PrintLog printLog_;
  std::string printNote_;
  std::optional<Pager> pager_;
  ChartHolder charts_;
  chart::Glyphs chartGlyphs_ = chart::Glyphs::Ascii;
  std::optional<std::vector<std::string>> chartPrint_;
};

}  // namespace koba::engine
