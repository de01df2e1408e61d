#pragma once
// Taking apart the arguments of the commands that name a field:
//   INPUT,N,RC            INPUT,RETURN, 3,RC      INPUT,PMT1,1,RC
//   DISPLAY,CV,=-3.5      DISPLAY,RETSTRING, 3,= 3:      DISPLAY,DIVIDEND, 4,=
// An element is written " 3" (its sign position blank) or "3".

#include <optional>
#include <string>
#include <string_view>

namespace koba::engine {

struct FieldTarget {
  std::string field;
  std::optional<long> element;  // as written; nothing when the command names none
};

struct DisplayArguments {
  FieldTarget target;
  std::string value;  // everything after '=', blanks kept
};

// Nothing for a malformed command.
std::optional<FieldTarget> parseInputArguments(std::string_view commandText);
std::optional<DisplayArguments> parseDisplayArguments(std::string_view commandText);

}  // namespace koba::engine
