#pragma once
// Checks the #include lines of the source tree against its layers:
//   engine_contract, kernel/numeric  <-  kernel/report  <-  kernel/engine_link
//   <-  kernel/process  <-  kernel/dialogue  <-  calculators (analysis,
//   time_value, programs/<name>)  <-  the programs' main.cpp
// and engine/, which shares only engine_contract. A file includes files of its
// own layer or of the layers beneath it, never one above; a calculation or
// report file (any file of the calculator folders but their forms, menus and
// pages and the programs' own sources) includes no dialogue, process or
// engine link header and no form file; and the folders' includes make no loop.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace koba::testing {

struct IncludeTree {
  std::filesystem::path root;
  // The sources of the calculator folders that run on the dialogue, relative
  // to root ("programs/bond_yield/bond_yield_form.cpp"); their headers go with them.
  std::set<std::string> dialogueSources;
};

struct LayerReport {
  std::vector<std::string> faults;  // "<file>:<line>: includes <file>: <why>", or a loop of folders
  int filesRead = 0;
};

LayerReport checkLayers(const IncludeTree& tree);

}  // namespace koba::testing
