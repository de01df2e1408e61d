// koba reads a key script only from a regular file of bounded size: a FIFO
// would block it before the run starts, /dev/zero would grow without end.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/engine/fixture_run.hpp"

namespace koba::testing {
namespace {

// Starts koba on key scripts it must refuse and checks exit status 2 and the exact message. The
// fixture run supplies a valid command script and a fresh directory, so the key script is the only
// thing wrong. Paths in that directory are compared as <run>.
TEST(KeyScriptFile, AnythingButARegularFileIsRefusedByName) {
  FixtureRun run;
  const auto script = run.dir().write("run.cmds", "> MEMO,TEST.LBR\n");
  const auto fifo = run.dir().path() / "keys.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::filesystem::path keys;
    std::string line;
  };
  // big.keys holds 2 << 20 = 2097152 bytes, twice the limit. It is one long comment line, so its
  // size is the only fault. missing.keys is named but not created.
  const Case cases[] = {
      {"/dev/zero", "koba: the key script /dev/zero is not a regular file"},
      {fifo, "koba: the key script <run>/keys.fifo is not a regular file"},
      {run.dir().path(), "koba: the key script <run> is not a regular file"},
      {run.dir().write("big.keys", std::string(2 << 20, '#')),
       "koba: the key script <run>/big.keys is larger than 1048576 bytes"},
      {run.dir().path() / "missing.keys", "koba: cannot read the key script <run>/missing.keys"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto result = runKoba(run.launch(c.keys, script));
    EXPECT_EQ(result.exitCode, 2);
    // The whole of standard error is compared, so a second message would fail the case too.
    EXPECT_EQ(run.withoutRunPath(result.err), c.line + "\n");
  }
}

TEST(KeyScriptFile, TerminalEscapesInAScriptAreShownEscaped) {
  FixtureRun run;
  const auto script = run.dir().write("run.cmds", "> MEMO,TEST.LBR\n");
  const auto keys = run.dir().write("colour.keys", "dump\n\x1b[31mred\x1b]0;TITLE\a\n");
  const auto result = runKoba(run.launch(keys, script));
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(run.withoutRunPath(result.err),
            "koba: <run>/colour.keys:2: unknown step '\\x1B[31mred\\x1B]0;TITLE\\x07' (key, type or dump)\n");
  // Searches the raw output, before the path is replaced.
  EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << "no escape reaches the terminal";
}

}  // namespace
}  // namespace koba::testing
