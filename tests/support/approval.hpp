#pragma once
// Approved texts: a test's whole output compared with a stored file, and the
// one way to re-approve a deliberate change: KOBA_APPROVE=1 writes this run's
// text over the stored one.

#include <filesystem>
#include <string>

namespace koba::testing {

bool approving();

// Empty when the stored file holds `actual` (or after writing it under
// KOBA_APPROVE=1), else the first line that differs and this run's text.
std::string checkApproved(const std::filesystem::path& approved, const std::string& actual);

}  // namespace koba::testing
