#pragma once
// Moved to tests/support/error_command_length.hpp; this path stays only for
// tests written on other branches before the move, until they include the new one.
#include "tests/support/error_command_length.hpp"
