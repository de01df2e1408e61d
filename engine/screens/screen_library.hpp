#pragma once
// A loaded screen library: named screens (menus and forms shown with USE),
// pop-ups (shown with OPEN, boxed over the current screen) and parts (added to
// the screen just shown with MERGE). Rows and columns are 0-based here; the
// library files count them from 1. The file format is described in
// screens/README.md.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace koba::screens {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
// Rows 24 and 25 belong to the engine: its message line and its key help line.
inline constexpr int kLayoutRows = 23;
// The longest help line: it must fit a boxed pop-up inside the 80 columns.
inline constexpr int kHelpLineWidth = 76;
inline constexpr int kEscCaptionWidth = 12;  // also the longest Enter caption

struct Position {
  int row = 0;
  int column = 0;
  friend bool operator==(const Position&, const Position&) = default;
};

struct NumberField {
  int width = 0;
  int decimals = 0;
};

struct TextField {
  int width = 0;
};

using ElementKind = std::variant<NumberField, TextField>;

// The characters one element occupies on screen.
int elementWidth(const ElementKind& kind);

struct ArrayField {
  int elements = 0;  // numbered 1..elements
  ElementKind element;
};

using FieldKind = std::variant<NumberField, TextField, ArrayField>;

struct Field {
  std::string name;
  FieldKind kind;
  // Where each element starts: one position for a plain field, elements
  // 1..n at positions[0..n-1] for an array.
  std::vector<Position> positions;
  std::string origin;  // "file:line" of the definition

  int elementCount() const { return static_cast<int>(positions.size()); }
  // The kind of one element (the field's own kind for a plain field).
  ElementKind elementKind() const;
  int width() const;
};

struct TextLine {
  Position at;
  std::string text;
};

struct MenuItem {
  int number = 0;
  Position at;
  std::string caption;
};

// A pop-up's frame, border included.
struct Box {
  Position topLeft;
  int height = 0;
  int width = 0;
};

enum class ScreenKind { Screen, Popup, Part };

struct Screen {
  std::string name;  // "KOMENU.AID"
  ScreenKind kind = ScreenKind::Screen;
  Box box;  // pop-ups only
  std::vector<TextLine> texts;
  std::vector<Field> fields;
  std::vector<MenuItem> items;  // in number order 1..n
  // The screen's F1 help, line by line as written in the library.
  std::vector<std::string> help;
  // What Esc does here, for the key help ("Quit", "Main menu"); empty: "Back".
  std::string escCaption;
  // What Enter does in a field of this screen, for the key help; empty:
  // "Next". A page that only shows figures says that Enter shows it again.
  std::string enterCaption;
  std::string origin;

  const Field* field(std::string_view fieldName) const;
  int menuItemCount() const { return static_cast<int>(items.size()); }
};

std::string_view screenKindName(ScreenKind kind);

class ScreenLibrary {
 public:
  // Nothing when the library has no screen of that name.
  const Screen* find(std::string_view screenName) const;
  const std::map<std::string, Screen, std::less<>>& screens() const { return screens_; }

  // Adds a screen; false when one of that name is already present.
  bool add(Screen screen);

 private:
  std::map<std::string, Screen, std::less<>> screens_;
};

}  // namespace koba::screens
