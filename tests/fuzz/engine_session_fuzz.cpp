// The engine fed a whole session from arbitrary bytes, as koba runs one: the
// program's command lines and the user's keys in the order they come, each
// command carried out once no entry waits for keys, the screen drawn after
// every step into an in-memory buffer. A command the engine cannot carry out
// ends the session with a ProtocolFault, as it ends a run; nothing else may
// go wrong. The screens are the suite's libraries and the engine tests' TEST.LBR
// (pop-ups, parts). One input line is one step:
//   a framed command line    as a program writes it
//   "> TEXT"                 the command text TEXT, framed
//   "k NAME NAME..."         keys by name (Enter, F3, PgDn, Left, ...)
//   anything else            typed, character by character

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/keystroke_names.hpp"
#include "engine_contract/command_frame.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

using koba::engine::Engine;
using koba::engine::Keystroke;
using koba::engine::ScreenBuffer;

void require(bool holds) {
  if (!holds) std::abort();
}

// A directory of links to the suite's screen libraries and the engine tests'.
struct ScreenDirectory {
  ScreenDirectory() {
    for (const char* name : {"KOBA1.LBR", "KOBA2.LBR", "koba1", "koba2"}) {
      std::filesystem::create_symlink(std::filesystem::path(KOBA_FUZZ_SCREEN_DIR) / name,
                                      links.path() / name);
    }
    for (const char* name : {"TEST.LBR", "BROKEN.LBR"}) {
      std::filesystem::create_symlink(std::filesystem::path(KOBA_FUZZ_FIXTURE_DIR) / name,
                                      links.path() / name);
    }
  }
  koba::testing::TempDirectory links;
};

// One shelf for every input: each library is read once, as in a run, and the
// inputs spend their time in the engine rather than in the loader.
const std::shared_ptr<koba::engine::LibraryShelf>& sharedShelf() {
  static const ScreenDirectory screens;
  static const auto shelf = std::make_shared<koba::engine::LibraryShelf>(screens.links.path());
  return shelf;
}

class Session {
 public:
  Session() : engine_(sharedShelf()) {}

  void command(std::string text) {
    pending_.push_back(std::move(text));
    carryOut();
  }

  void press(const Keystroke& key) {
    const bool waiting = engine_.awaitingKey();
    const auto reply = engine_.press(key);
    require(waiting || !reply);
    if (reply) {
      require(reply->ends_with('\n'));
      carryOut();
    }
  }

  void draw() {
    engine_.render(buffer_);
    const auto& cursor = buffer_.cursor;
    require(!cursor.visible || (cursor.row >= 0 && cursor.row < ScreenBuffer::kRows && cursor.column >= 0 &&
                                cursor.column < ScreenBuffer::kColumns));
  }

 private:
  void carryOut() {
    while (!engine_.awaitingKey() && !pending_.empty()) {
      const std::string text = std::move(pending_.front());
      pending_.pop_front();
      engine_.execute(text);
    }
  }

  Engine engine_;
  ScreenBuffer buffer_;
  std::deque<std::string> pending_;
};

// False when the line ends the session as koba's run would end.
bool step(Session& session, std::string_view line) {
  if (line.starts_with(koba::kCommandPrefix.substr(0, 1))) {
    const auto text = koba::unframeCommand(line);
    if (!text) return false;
    session.command(*text);
  } else if (line.starts_with("> ")) {
    const auto text = koba::unframeCommand(koba::frameCommand(line.substr(2)));
    if (!text) return false;
    session.command(*text);
  } else if (line.starts_with("k ")) {
    for (std::size_t at = 2; at < line.size();) {
      const auto end = std::min(line.find(' ', at), line.size());
      if (const auto key = koba::engine::keystrokeFromName(line.substr(at, end - at))) session.press(*key);
      at = end + 1;
    }
  } else if (line.starts_with("m ")) {
    // A mouse event: "m KIND ROW COLUMN", kind 0 a click, 1 and 2 the wheel.
    int kind = 0, row = 0, column = 0;
    if (std::sscanf(std::string(line).c_str(), "m %d %d %d", &kind, &row, &column) != 3) return false;
    session.press(
        koba::engine::MouseEvent{.kind = static_cast<koba::engine::MouseEvent::Kind>(((kind % 3) + 3) % 3),
                                 .row = row,
                                 .column = column,
                                 .screenRows = row % 2 == 0 ? 25 : 24});
  } else {
    for (char c : line) session.press(koba::engine::Typed{c});
  }
  session.draw();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Session session;
  try {
    for (std::size_t start = 0; start < text.size();) {
      const auto end = std::min(text.find('\n', start), text.size());
      if (!step(session, text.substr(start, end - start))) break;
      start = end + 1;
    }
  } catch (const koba::engine::ProtocolFault&) {
    // The run would end here with one line naming the fault.
  }
  return 0;
}
