#pragma once
// The engine's clock: when a key was typed. The terminal run reads the steady
// clock; a key script's keys all come at one instant; tests set the time.

#include <chrono>
#include <functional>

namespace koba::engine {

using KeyTime = std::chrono::steady_clock::time_point;
using EngineClock = std::function<KeyTime()>;

inline KeyTime steadyNow() { return std::chrono::steady_clock::now(); }

}  // namespace koba::engine
