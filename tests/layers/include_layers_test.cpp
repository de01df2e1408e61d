/*
 * Runs checkLayers first over the real source tree named by the build, where any fault fails the
 * test, and then over small trees written to temporary directories, where the fault texts must
 * match exactly. The real run reads its dialogue sources from a list file, while the small trees
 * share a fixed list. Before the first test looks at the faults it checks the list, and it also
 * expects a minimum number of files read.
 */
#include "tests/layers/include_layers.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_directory.hpp"

namespace koba::testing {
namespace {

// Takes one path per line and skips blank lines. A list that cannot be opened gives an empty set,
// which the size check in the first test catches.
std::set<std::string> dialogueSources() {
  std::set<std::string> sources;
  std::ifstream list(KOBA_DIALOGUE_LIST);
  for (std::string line; std::getline(list, line);) {
    if (!line.empty()) sources.insert(line);
  }
  return sources;
}

TEST(Layers, NoFileOfTheTreeIncludesAcrossItsLayers) {
  const IncludeTree tree{.root = KOBA_LAYER_SOURCE_DIR, .dialogueSources = dialogueSources()};
  // An empty list or a wrong root would pass without checking anything.
  ASSERT_GT(tree.dialogueSources.size(), 20u);
  // A listed source with no file behind it may have been moved or renamed; under its new path it
  // would be taken for a calculation.
  for (const std::string& source : tree.dialogueSources) {
    EXPECT_TRUE(std::filesystem::exists(tree.root / source)) << source;
  }
  const LayerReport report = checkLayers(tree);
  EXPECT_GT(report.filesRead, 200);
  for (const std::string& fault : report.faults) ADD_FAILURE() << fault;
}

struct TreeCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;  // path, text
  // Whole messages in the order reported: by path, then by line, with folder loops last.
  std::vector<std::string> faults;
};

// Must stand above kTreeCases, which copies it: these objects are initialised from top to bottom.
const std::string kHeader = "#pragma once\n";

// Expected faults follow the byte order of the paths: engine/host/h.cpp comes before
// engine_contract/f.cpp because a slash sorts before an underscore. Some included headers, such as
// kernel/report/b.hpp, are not written at all, since the path alone decides a target's layer.
const std::vector<TreeCase> kTreeCases{
    {"each layer including the ones beneath",
     {{"kernel/numeric/a.hpp", kHeader},
      {"kernel/report/b.cpp", "#include \"kernel/numeric/a.hpp\"\n#include <vector>\n"},
      {"kernel/dialogue/c.hpp", "#include \"kernel/report/b.hpp\"\n"},
      {"analysis/x/x.cpp", "#include \"kernel/numeric/a.hpp\"\n"},
      {"analysis/x/x_form.cpp", "#include \"analysis/x/x.hpp\"\n#include \"kernel/dialogue/c.hpp\"\n"},
      {"programs/p/main.cpp", "#include \"analysis/x/x_form.hpp\"\n"},
      {"engine/core/e.cpp", "#include \"engine_contract/f.hpp\"\n"}},
     {}},
    {"a lower layer including a higher one",
     {{"kernel/report/b.cpp", "// the printer\n#include \"kernel/dialogue/session.hpp\"\n"},
      {"kernel/dialogue/session.hpp", kHeader}},
     {"kernel/report/b.cpp:2: includes kernel/dialogue/session.hpp: kernel/report may not include "
      "kernel/dialogue"}},
    {"a calculation including the engine link or a form",
     {{"analysis/x/x.cpp",
       "#include \"kernel/engine_link/engine_link.hpp\"\n#include \"analysis/x/x_form.hpp\"\n"},
      {"analysis/x/x_form.hpp", kHeader},
      {"analysis/x/x_form.cpp", kHeader}},
     {"analysis/x/x.cpp:1: includes kernel/engine_link/engine_link.hpp: a calculation or report file may not "
      "include kernel/engine_link",
      "analysis/x/x.cpp:2: includes analysis/x/x_form.hpp: a calculation or report file may not include a "
      "form "
      "file"}},
    {"a calculation's header including the dialogue",
     {{"analysis/x/x.cpp", kHeader}, {"analysis/x/x.hpp", "#include \"kernel/dialogue/rows.hpp\"\n"}},
     {"analysis/x/x.hpp:1: includes kernel/dialogue/rows.hpp: a calculation or report file may not include "
      "kernel/dialogue"}},
    {"the engine including the kernel, the ground layers each other",
     {{"engine/host/h.cpp", "#include \"kernel/numeric/a.hpp\"\n"},
      {"engine_contract/f.cpp", "#include \"kernel/numeric/a.hpp\"\n"}},
     {"engine/host/h.cpp:1: includes kernel/numeric/a.hpp: engine may not include kernel/numeric",
      "engine_contract/f.cpp:1: includes kernel/numeric/a.hpp: engine_contract may not include "
      "kernel/numeric"}},
    {"calculator folders including each other",
     {{"analysis/a/a_form.cpp", "#include \"analysis/b/b_form.hpp\"\n"},
      {"analysis/b/b_form.cpp", "#include \"analysis/a/a_form.hpp\"\n"}},
     {"folders include in a loop: analysis/a -> analysis/b -> analysis/a"}},
};

TEST(Layers, FaultsInASmallTreeAreNamedWithTheirLine) {
  for (const TreeCase& c : kTreeCases) {
    SCOPED_TRACE(c.what);
    // A new directory for each case keeps the files of an earlier tree out of this one.
    const TempDirectory dir;
    for (const auto& [path, text] : c.files) dir.write(path, text);
    // One list serves all the cases; an entry that names no file in a tree changes nothing there.
    const LayerReport report =
        checkLayers({.root = dir.path(),
                     .dialogueSources = {"analysis/x/x_form.cpp", "analysis/a/a_form.cpp",
                                         "analysis/b/b_form.cpp", "programs/p/main.cpp"}});
    EXPECT_EQ(report.faults, c.faults);
  }
}

}  // namespace
}  // namespace koba::testing
