#pragma once
// A program of the suite writes only protocol lines. Started straight on a
// terminal it would fill the screen with them, so it restarts itself under
// the screen engine instead, or says how to start it and ends.

#include <string_view>

namespace koba {

void restartUnderEngineIfOnTerminal(std::string_view programName);

}  // namespace koba
