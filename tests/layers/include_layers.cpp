/*
 * Walks a source tree, sorts each file into a layer by its path alone, and reports the quoted
 * includes that break the layer rules. checkLayers gathers and sorts the files, reads their
 * includes line by line and puts each pair of file and target through mayInclude and then the
 * stricter test for calculations. Along the way it notes an edge for each include that crosses
 * from one folder to another, and folderLoops searches those edges once the files are done.
 */
#include "tests/layers/include_layers.hpp"

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>

namespace koba::testing {
namespace {

namespace fs = std::filesystem;

enum class Layer {
  Contract,
  Numeric,
  Report,
  EngineLink,
  Process,
  Dialogue,
  Calculators,
  ProgramMain,
  Engine
};

// The kernel's layers in order; a layer may include the ones before it.
constexpr Layer kOrder[] = {Layer::Report,   Layer::EngineLink,  Layer::Process,
                            Layer::Dialogue, Layer::Calculators, Layer::ProgramMain};

// These names end up in the fault messages, which include_layers_test.cpp compares whole, so a
// name changed here has to change there too.
const char* layerName(Layer layer) {
  switch (layer) {
    case Layer::Contract: return "engine_contract";
    case Layer::Numeric: return "kernel/numeric";
    case Layer::Report: return "kernel/report";
    case Layer::EngineLink: return "kernel/engine_link";
    case Layer::Process: return "kernel/process";
    case Layer::Dialogue: return "kernel/dialogue";
    case Layer::Calculators: return "the calculators";
    case Layer::ProgramMain: return "a program's main";
    case Layer::Engine: return "engine";
  }
  return "?";
}

bool startsWith(const std::string& text, std::string_view prefix) { return text.starts_with(prefix); }

// The first matching prefix decides, so the main.cpp test must come before the general "programs/"
// one: programs/p/main.cpp is a ProgramMain, programs/p/other.cpp a calculator file. Paths must be
// relative to the root and use forward slashes; one that matches nothing, such as tests/x.cpp, has
// no layer.
std::optional<Layer> layerOf(const std::string& file) {
  if (startsWith(file, "engine_contract/")) return Layer::Contract;
  if (startsWith(file, "kernel/numeric/")) return Layer::Numeric;
  if (startsWith(file, "kernel/report/")) return Layer::Report;
  if (startsWith(file, "kernel/engine_link/")) return Layer::EngineLink;
  if (startsWith(file, "kernel/process/")) return Layer::Process;
  if (startsWith(file, "kernel/dialogue/")) return Layer::Dialogue;
  if (startsWith(file, "engine/")) return Layer::Engine;
  if (startsWith(file, "programs/") && fs::path(file).filename() == "main.cpp") return Layer::ProgramMain;
  if (startsWith(file, "analysis/") || startsWith(file, "time_value/") || startsWith(file, "programs/"))
    return Layer::Calculators;
  return std::nullopt;
}

// Contract and Numeric share 0, and kOrder gives 1 (Report) to 6 (ProgramMain). Engine is not in
// the order and gets -1, which would compare as the lowest layer, so mayInclude settles Engine
// before it compares ranks.
int rankOf(Layer layer) {
  if (layer == Layer::Contract || layer == Layer::Numeric) return 0;
  for (int i = 0; i < static_cast<int>(std::size(kOrder)); ++i) {
    if (kOrder[i] == layer) return i + 1;
  }
  return -1;
}

bool mayInclude(Layer from, Layer to) {
  if (from == to) return true;
  if (from == Layer::Engine) return to == Layer::Contract;
  if (to == Layer::Engine) return false;
  // The two ground layers stand side by side; neither includes the other.
  if (rankOf(from) == 0) return false;
  // Dialogue has rank 4 and Report 1, so Dialogue may include Report but not the other way round.
  return rankOf(to) < rankOf(from);
}

// koba prints a chart through the programs' own printer channel rather than a
// copy of it: its one way into the kernel.
bool printsCharts(const std::string& file, const std::string& included) {
  return file.starts_with("engine/host/chart_printing.") && included.starts_with("kernel/report/");
}

// A file of the calculator folders that is not a form, menu or page or a
// program's own source, nor the header of one.
bool isCalculation(const IncludeTree& tree, const std::string& file) {
  if (layerOf(file) != Layer::Calculators) return false;
  // The list holds sources, so a header is looked up under its source's name: x_form.hpp counts as
  // a form when x_form.cpp is listed.
  const std::string source = fs::path(file).replace_extension(".cpp").string();
  return !tree.dialogueSources.contains(file) && !tree.dialogueSources.contains(source);
}

std::string folderOf(const std::string& file) { return fs::path(file).parent_path().string(); }

struct Include {
  int line;
  std::string file;
};

std::vector<Include> includesOf(const fs::path& file) {
  // Includes in angle brackets do not match and so are not judged. The raw string needs its own
  // delimiter because the pattern contains a parenthesis followed by a quote.
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> found;
  std::ifstream in(file);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::smatch match;
    if (std::regex_search(text, match, include)) found.push_back({line, match[1]});
  }
  return found;
}

// Folders in a loop of includes, as "a -> b -> a", one per loop found.
std::vector<std::string> folderLoops(const std::map<std::string, std::set<std::string>>& edges) {
  std::vector<std::string> loops;
  std::map<std::string, int> state;  // 1 on the path being walked, 2 done
  std::vector<std::string> path;
  // Depth-first walk: a target still on the path closes a loop, and one already done is not walked
  // again. It is a std::function because the lambda has to call itself by name.
  std::function<void(const std::string&)> walk = [&](const std::string& folder) {
    state[folder] = 1;
    path.push_back(folder);
    if (const auto next = edges.find(folder); next != edges.end()) {
      for (const std::string& to : next->second) {
        if (state[to] == 1) {
          std::string loop;
          // With the path a, b and the target a this writes "a -> b -> ", and the target added
          // below closes the loop. Folders earlier on the path only led to the loop and are left
          // out.
          for (auto at = std::find(path.begin(), path.end(), to); at != path.end(); ++at)
            loop += *at + " -> ";
          loops.push_back(loop + to);
        } else if (state[to] == 0) {
          walk(to);
        }
      }
    }
    path.pop_back();
    state[folder] = 2;
  };
  // The map hands out folders in name order, so the same tree gives the same loop texts on each
  // run.
  for (const auto& [folder, targets] : edges) {
    if (state[folder] == 0) walk(folder);
  }
  return loops;
}

}  // namespace

LayerReport checkLayers(const IncludeTree& tree) {
  LayerReport report;
  std::map<std::string, std::set<std::string>> folderEdges;
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(tree.root)) {
    if (!entry.is_regular_file()) continue;
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".hpp" && extension != ".h" && extension != ".c") continue;
    const std::string file = fs::relative(entry.path(), tree.root).generic_string();
    // Files without a layer are dropped here, which lets the loop below dereference layerOf
    // without a check.
    if (layerOf(file)) files.push_back(file);
  }
  // The directory iterator promises no order; sorting makes the faults come out by path and then
  // by line.
  std::sort(files.begin(), files.end());

  for (const std::string& file : files) {
    ++report.filesRead;
    const Layer layer = *layerOf(file);
    const bool calculation = isCalculation(tree, file);
    for (const Include& include : includesOf(tree.root / file)) {
      const std::optional<Layer> target = layerOf(include.file);
      const std::string where =
          file + ":" + std::to_string(include.line) + ": includes " + include.file + ": ";
      if (!target) {
        // Quoted includes name project files from the top of the tree.
        if (fs::exists(tree.root / include.file))
          report.faults.push_back(where + "a file outside the layers");
        continue;
      }
      // The branches are chained, so one include gives at most one fault here.
      if (!mayInclude(layer, *target) && !printsCharts(file, include.file)) {
        report.faults.push_back(where + layerName(layer) + " may not include " + layerName(*target));
      } else if (calculation &&
                 (*target == Layer::Dialogue || *target == Layer::Process || *target == Layer::EngineLink)) {
        report.faults.push_back(where + "a calculation or report file may not include " + layerName(*target));
      } else if (calculation && *target == Layer::Calculators && !isCalculation(tree, include.file)) {
        report.faults.push_back(where + "a calculation or report file may not include a form file");
      }
      // An include within one folder would look like a loop of that folder with itself. A faulty
      // include still adds its edge, so it can show up again as part of a loop.
      if (folderOf(file) != folderOf(include.file))
        folderEdges[folderOf(file)].insert(folderOf(include.file));
    }
  }
  for (const std::string& loop : folderLoops(folderEdges))
    report.faults.push_back("folders include in a loop: " + loop);
  return report;
}

}  // namespace koba::testing
