#pragma once
// Moved to tests/kernel/report/printed_text.hpp; this path stays only for
// tests written on other branches before the move, until they include the new one.
#include "tests/kernel/report/printed_text.hpp"
