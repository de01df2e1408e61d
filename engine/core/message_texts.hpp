#pragma once
// Texts of the message line that the engine itself knows about.

#include <string_view>

namespace koba::engine {

// A calculator's wait message stands while it calculates; it ends when the
// program next asks for a field or a menu.
inline bool isWaitMessage(std::string_view status) { return status.starts_with("PLEASE WAIT"); }

// The question on the last screen of a run, where Esc would end it.
inline constexpr std::string_view kLeaveQuestion = "Leave the suite? Esc leaves, any other key stays";

// Why F6 rang the bell: a chart belongs to a result a form shows.
inline constexpr std::string_view kNoChartToShow =
    "NO CHART TO SHOW: F6 OPENS ONE WHEN A FORM SHOWS A RESULT";

// The Esc caption of a screen whose Esc ends the run (the main menu).
inline constexpr std::string_view kQuitCaption = "Quit";

}  // namespace koba::engine
