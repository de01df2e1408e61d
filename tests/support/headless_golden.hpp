#pragma once
// Headless golden runs: koba --headless plays a key script against a program
// in the real screen engine, in a fresh directory that also takes the printer
// file. The screens it dumps, the printed report, koba's standard error and
// the exit status make one text, compared whole with an approved file;
// KOBA_APPROVE=1 writes this run's text over it.
// Link koba_headless_golden: this check with the koba runner it uses.

#include <filesystem>
#include <string>

namespace koba::testing {

// Empty when the run matches the approved file, else the difference.
std::string checkHeadlessGolden(const std::filesystem::path& keys, const std::filesystem::path& approved,
                                const std::string& program = "KOBAMENU");

}  // namespace koba::testing
