#include "engine/host/terminal_run.hpp"

#include <unistd.h>
#include <deque>
#include <utility>

#include "engine/terminal/curses_terminal.hpp"

namespace koba::host {
namespace {

constexpr std::size_t kTypeAheadKeys = 64;
// Too short to be seen; long enough for a program's usual start.
constexpr int kFirstScreenWaitMs = 50;

// The keys that leave koba from the request to enlarge the terminal (Ctrl-C
// leaves as a signal).
bool leavesTooSmall(const engine::Keystroke& key) {
  if (const auto* named = std::get_if<Key>(&key)) return *named == Key::Esc;
  const auto* typed = std::get_if<engine::Typed>(&key);
  return typed && (typed->character == 'q' || typed->character == 'Q');
}

}  // namespace

RunEnd runInTerminal(Conversation& conversation, const engine::Engine& engine, const SignalWatch& signals) {
  terminal::CursesTerminal terminal;
  // Each key with the time it was typed: an Enter right after the digits
  // that chose a menu item is told from one typed later by that time.
  std::deque<std::pair<engine::Keystroke, engine::KeyTime>> typeAhead;
  int bellsRung = 0;
  int errorsSeen = engine.errorCount();
  try {
    // The program's first screen is the first one drawn, if it comes soon: a
    // blank screen drawn before it would only cost the time to draw it.
    conversation.service({STDIN_FILENO, signals.fd()}, kFirstScreenWaitMs);
    for (;;) {
      for (;;) {
        // Keys typed before an ERROR appeared are not spent on the field it
        // asks again (a count typed ahead must not fill the next fields).
        if (engine.errorCount() != errorsSeen) {
          errorsSeen = engine.errorCount();
          typeAhead.clear();
        }
        if (!engine.awaitingKey() || typeAhead.empty()) break;
        conversation.press(typeAhead.front().first, typeAhead.front().second);
        typeAhead.pop_front();
      }
      for (; bellsRung < engine.bellCount(); ++bellsRung) terminal.ring();
      if (engine.chartOpen() && terminal.larger() && !terminal.tooSmall()) {
        terminal.show(engine.drawOpenChart(terminal.rows(), terminal.columns()));
      } else {
        engine::ScreenBuffer buffer(terminal.screenRows());
        engine.render(buffer);
        terminal.show(buffer);
      }
      if (conversation.programEnded()) return {};
      conversation.service({STDIN_FILENO, signals.fd()}, -1);
      if (signals.caught() != 0) return {RunEnd::Kind::Signal, {}, signals.caught()};
      // Also after an interrupted wait: a change of size arrives as a key.
      while (const auto key = terminal.readKey()) {
        if (!terminal.tooSmall()) {
          if (typeAhead.size() < kTypeAheadKeys) typeAhead.emplace_back(*key, engine::steadyNow());
        } else if (leavesTooSmall(*key)) {
          return {RunEnd::Kind::Left, {}, 0};
        }
      }
      // Else the wait above would return at once, again and again.
      if (terminal.inputEnded()) return {RunEnd::Kind::InputEnded, {}, 0};
    }
  } catch (const engine::ProtocolFault& fault) {
    return {RunEnd::Kind::Fault, fault.what(), 0};
  }
}

}  // namespace koba::host
