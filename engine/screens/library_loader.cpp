#include "engine/screens/library_loader.hpp"

#include <unistd.h>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <deque>
#include <forward_list>
#include <iterator>
#include <optional>

#include "engine/screens/file_text.hpp"
#include "engine/screens/include_opener.hpp"
#include "engine/screens/line_words.hpp"
#include "engine/screens/picture.hpp"

namespace koba::screens {
namespace {

namespace fs = std::filesystem;

// A line of a file; the file's name is kept by the loader for the whole load.
struct Source {
  std::string_view file;
  int line = 0;
  // "file:line"
  std::string text() const {
    char number[16];
    const auto end = std::to_chars(number, number + sizeof number, line).ptr;
    std::string result;
    result.reserve(file.size() + 1 + static_cast<std::size_t>(end - number));
    result.append(file).append(1, ':').append(number, end);
    return result;
  }
};

[[noreturn]] void fail(const Source& at, const std::string& what) {
  throw LibraryError(at.text() + ": " + what);
}

// Whether the word is the literal, compared at the literal's length so that
// the comparison is a few instructions rather than a call.
template <std::size_t N>
bool is(std::string_view word, const char (&literal)[N]) {
  return word.size() == N - 1 && std::memcmp(word.data(), literal, N - 1) == 0;
}

// Rows and columns beyond the screen are named by the area checks, which say
// where the element lies; this bound only keeps their sums far from overflow.
constexpr int kLargestPosition = 9999;
// All the text one library reads, its includes included, each time it includes them.
constexpr std::size_t kLargestLibrary = 16 * kLargestReadFile;
// An array cannot have more elements than the screen has characters.
constexpr int kLargestElementCount = kScreenRows * kScreenColumns;

// A whole number from 1 to `largest`, checked as it is read so that no sum of
// such numbers can overflow and no count allocates more than the screen holds.
int parseNumber(const Source& at, std::string_view word, std::string_view what, int largest) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error == std::errc{} && end == word.data() + word.size() && value >= 1 && value <= largest)
    return value;
  const bool digits = !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
  if (digits && word.find_first_not_of('0') != std::string_view::npos) {
    fail(at, std::string(what) + " must be at most " + std::to_string(largest) + ", not '" +
                 std::string(word) + "'");
  }
  fail(at, std::string(what) + " must be a whole number from 1 on, not '" + std::string(word) + "'");
}

// A control character (a NUL, an escape) would cut a fault message short or
// reach the terminal as a command; tabs and carriage returns are blanks, and
// line ends end lines.
bool isControlCharacter(char c) {
  const auto code = static_cast<unsigned char>(c);
  return (code < 0x20 && c != '\t' && c != '\r' && c != '\n') || code == 0x7f;
}

// The same without a branch, for the block-wise scan below: nonzero for a control character.
unsigned char controlMark(char c) {
  const auto code = static_cast<unsigned char>(c);
  return static_cast<unsigned char>(((code < 0x20) & (code != '\t') & (code != '\r') & (code != '\n')) |
                                    (code == 0x7f));
}

// Where the first control character of the text lies, or npos. The text is
// looked at a block at a time without a branch per character, which the
// compiler turns into a few vector instructions a block.
std::size_t firstControlCharacter(std::string_view text) {
  constexpr std::size_t kBlock = 32;
  std::size_t at = 0;
  for (; at + kBlock <= text.size(); at += kBlock) {
    unsigned char any = 0;
    for (std::size_t i = 0; i < kBlock; ++i) any |= controlMark(text[at + i]);
    if (any != 0) break;
  }
  for (; at < text.size(); ++at) {
    if (isControlCharacter(text[at])) return at;
  }
  return std::string_view::npos;
}

// 8.3 names in capitals: "KOMENU.AID", "CAPM1-4.AID".
bool isScreenName(std::string_view name) {
  const auto point = name.find('.');
  if (point == std::string_view::npos || point == 0 || point > 8) return false;
  const auto extension = name.substr(point + 1);
  if (extension.empty() || extension.size() > 3) return false;
  const auto allowed = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  };
  return std::all_of(name.begin(), name.begin() + static_cast<long>(point), allowed) &&
         std::all_of(extension.begin(), extension.end(), allowed);
}

bool isFieldName(std::string_view name) {
  const auto allowed = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
  return !name.empty() && name.size() <= 16 && name[0] >= 'A' && name[0] <= 'Z' &&
         std::all_of(name.begin(), name.end(), allowed);
}

// The rectangle a block's contents must lie in, 0-based and inclusive.
struct Area {
  int top = 0;
  int left = 0;
  int bottom = kLayoutRows - 1;
  int right = kScreenColumns - 1;
  std::string name = "the layout area";

  bool holds(Position at, int width) const {
    return at.row >= top && at.row <= bottom && at.column >= left && at.column + width - 1 <= right;
  }
  std::string describe() const {
    return name + " (rows " + std::to_string(top + 1) + " to " + std::to_string(bottom + 1) + ", columns " +
           std::to_string(left + 1) + " to " + std::to_string(right + 1) + ")";
  }
};

// An element of kind "number" with its picture, or "text" with its width.
ElementKind elementKindOf(std::string_view kindWord, std::string_view shape, const Source& at) {
  if (kindWord == "text") return TextField{parseNumber(at, shape, "the width", kScreenColumns)};
  const auto picture = parsePicture(shape);
  if (!picture) fail(at, "'" + std::string(shape) + "' is not a picture such as ####.##");
  if (picture->width > kScreenColumns) {
    fail(at, "a picture holds at most " + std::to_string(kScreenColumns) + " characters");
  }
  return NumberField{picture->width, picture->decimals};
}

// The width a menu item takes on screen: marker, blank, two-digit number,
// point, blank, caption.
int menuItemWidth(std::string_view caption) { return 6 + static_cast<int>(caption.size()); }

// Moves the rows into a vector of their exact size, leaving `rows` empty with
// its room for the next block.
template <class Row>
std::vector<Row> exactCopy(std::vector<Row>& rows) {
  std::vector<Row> copy;
  copy.reserve(rows.size());
  std::move(rows.begin(), rows.end(), std::back_inserter(copy));
  rows.clear();
  return copy;
}

class Loader {
 public:
  explicit Loader(IncludeOpener& includes) : includes_(includes) {}
  // Reads the file opened as `fd` (-1: it could not be opened) and closes it.
  void readFile(const fs::path& path, int fd, const std::optional<Source>& includedAt);
  ScreenLibrary take() { return std::move(library_); }

 private:
  void directive(const LineWords& line, const Source& at);
  void include(const LineWords& line, const Source& at);
  void beginBlock(const LineWords& line, const Source& at);
  void endBlock(const Source& at);
  void addText(const LineWords& line, const Source& at);
  void addItem(const LineWords& line, const Source& at);
  void addField(const LineWords& line, const Source& at);
  void addArray(const LineWords& line, const Source& at);
  void place(const LineWords& line, const Source& at);
  void addHelp(const LineWords& line, const Source& at);
  void setKeyCaption(const LineWords& line, const Source& at);
  void setTitle(const LineWords& line, const Source& at);
  void placeRun(std::size_t fieldIndex, int firstElement, const std::vector<std::string_view>& words,
                std::size_t positionWord, const Source& at);
  Position position(std::string_view row, std::string_view column, const Source& at) const;
  void checkFieldName(std::string_view name, const Source& at) const;
  void requireBlock(std::string_view directiveName, const Source& at) const;

  IncludeOpener& includes_;
  ScreenLibrary library_;
  // The name of every file read, for the sources that point into them.
  std::forward_list<std::string> fileNames_;
  // The files being read, outermost first.
  struct Reading {
    dev_t device;
    ino_t inode;
    std::string_view name;
  };
  std::vector<Reading> includeStack_;
  std::deque<std::string> textOfDepth_;
  std::size_t bytesRead_ = 0;
  LineWords words_;  // the current line's, its room kept from line to line
  // The open block; its texts, fields, items and help lines grow in the
  // vectors below, kept from block to block, and move to it at its end.
  std::optional<Screen> block_;
  std::vector<TextLine> texts_;
  std::vector<Field> fields_;
  std::vector<MenuItem> items_;
  std::vector<std::string> help_;
  Source blockStart_;
  Area area_;
  // Where each element of each field of the open block was placed, to name
  // the line at fault when an element lies outside the area: field f's
  // elements from elementSources_[firstSource_[f]] on.
  std::vector<Source> elementSources_;
  std::vector<std::size_t> firstSource_;
  std::optional<std::size_t> lastArray_;
};

void Loader::readFile(const fs::path& path, int fd, const std::optional<Source>& includedAt) {
  // One text for each depth of include, its room kept from file to file.
  if (textOfDepth_.size() == includeStack_.size()) textOfDepth_.emplace_back();
  std::string& fileText = textOfDepth_[includeStack_.size()];
  struct stat status {};
  const auto unread =
      fd < 0 ? std::optional(UnreadFile{UnreadFile::Kind::CannotRead}) : readOpenFile(fd, status, fileText);
  if (fd >= 0) ::close(fd);
  if (unread) {
    const bool missing = unread->kind == UnreadFile::Kind::CannotRead;
    if (includedAt) {
      fail(*includedAt, missing ? "cannot read include file " + path.string()
                                : "include file " + path.string() + " " + unread->reason());
    }
    throw LibraryError(path.string() + (missing ? ": cannot read the screen library"
                                                : ": the screen library " + unread->reason()));
  }
  // The same file may be included many times over, and from files included
  // many times in turn: bound the whole, or nested includes read for ever.
  bytesRead_ += fileText.size();
  if (includedAt && bytesRead_ > kLargestLibrary) {
    fail(*includedAt, "the library and its includes exceed " + std::to_string(kLargestLibrary) + " bytes");
  }
  // A file is being read already when its resolved path is that of a file
  // being read. Paths resolve alike only for one device and inode, so only
  // then are they resolved (and a hard link to a file in reading still
  // reads as a file of its own, as its path says).
  for (const Reading& reading : includeStack_) {
    if (reading.device != status.st_dev || reading.inode != status.st_ino) continue;
    std::error_code error;
    if (fs::weakly_canonical(reading.name, error) == fs::weakly_canonical(path, error)) {
      fail(*includedAt, "include cycle: " + path.string() + " is already being read");
    }
  }
  Source at{fileNames_.emplace_front(path.string()), 1};
  includeStack_.push_back({status.st_dev, status.st_ino, at.file});
  // Each line is looked at where it lies in the file's text, never copied out.
  const std::string_view whole = fileText;
  const std::size_t control = firstControlCharacter(whole);
  for (std::size_t start = 0; start < whole.size(); ++at.line) {
    const std::size_t end = std::min(whole.find('\n', start), whole.size());
    const std::string_view text = whole.substr(start, end - start);
    start = end + 1;
    if (control < end) {
      const auto code = static_cast<unsigned char>(whole[control]);
      fail(at, "the line holds a control character (code " + std::to_string(code) + ")");
    }
    if (isIgnorableLine(text)) continue;
    splitLine(text, words_);
    directive(words_, at);
  }
  includeStack_.pop_back();
  // Blocks cannot hold includes, so a block still open here began in this file.
  if (block_) {
    fail(blockStart_, std::string(screenKindName(block_->kind)) + " " + block_->name + " has no end");
  }
}

void Loader::directive(const LineWords& line, const Source& at) {
  if (line.unclosedQuote) fail(at, "the quoted text has no closing quote");
  if (line.textAfterQuote) fail(at, "nothing may follow the closing quote");
  if (line.words.empty()) fail(at, "a line must start with a directive");
  const std::string_view name = line.words[0];
  if (!is(name, "place")) lastArray_.reset();
  // The commonest directives first.
  if (is(name, "help")) return addHelp(line, at);
  if (is(name, "at")) return addText(line, at);
  if (is(name, "number") || is(name, "text")) return addField(line, at);
  if (is(name, "end")) return endBlock(at);
  if (is(name, "screen") || is(name, "popup") || is(name, "part")) return beginBlock(line, at);
  if (is(name, "item")) return addItem(line, at);
  if (is(name, "array")) return addArray(line, at);
  if (is(name, "place")) return place(line, at);
  if (is(name, "title")) return setTitle(line, at);
  if (is(name, "esc") || is(name, "enter")) return setKeyCaption(line, at);
  if (is(name, "include")) return include(line, at);
  fail(at, "unknown directive '" + std::string(name) + "'");
}

void Loader::include(const LineWords& line, const Source& at) {
  if (block_) fail(at, "include inside " + block_->name + ": end the block first");
  if (line.words.size() != 2) fail(at, "include takes one relative path");
  const fs::path target = (fs::path(at.file).parent_path() / line.words[1]).lexically_normal();
  // Resolved with its links, an include must stay among the screens: nothing
  // of another file is read, let alone quoted in a fault.
  const OpenedInclude file = includes_.open(target);
  if (file.outside) {
    fail(at, "include " + std::string(line.words[1]) + " lies outside the screens directory " +
                 includes_.screenDirectory());
  }
  readFile(target, file.fd, at);
}

void Loader::beginBlock(const LineWords& line, const Source& at) {
  if (block_) fail(at, "a new block starts before " + block_->name + " has its end");
  const std::string_view kindWord = line.words[0];
  const bool popup = kindWord == "popup";
  if (line.words.size() != (popup ? 6u : 2u)) {
    fail(at,
         popup ? "usage: popup NAME ROW COLUMN HEIGHT WIDTH" : "usage: " + std::string(kindWord) + " NAME");
  }
  const std::string_view name = line.words[1];
  if (!isScreenName(name)) fail(at, "'" + std::string(name) + "' is not an 8.3 screen name in capitals");
  if (const Screen* earlier = library_.find(name)) {
    fail(at, "duplicate screen " + std::string(name) + " (first defined at " + earlier->origin + ")");
  }
  Screen screen;
  screen.name = name;
  screen.origin = at.text();
  area_ = Area{};
  if (popup) {
    screen.kind = ScreenKind::Popup;
    screen.box =
        Box{position(line.words[2], line.words[3], at), parseNumber(at, line.words[4], "height", kScreenRows),
            parseNumber(at, line.words[5], "width", kScreenColumns)};
    if (screen.box.height < 3 || screen.box.width < 3)
      fail(at, "a pop-up box needs a height and width of 3 or more");
    const Position bottomRight{screen.box.topLeft.row + screen.box.height - 1,
                               screen.box.topLeft.column + screen.box.width - 1};
    if (!area_.holds(screen.box.topLeft, screen.box.width) || !area_.holds(bottomRight, 1)) {
      fail(at, "the pop-up box lies outside " + area_.describe());
    }
    area_ = Area{screen.box.topLeft.row + 1, screen.box.topLeft.column + 1, bottomRight.row - 1,
                 bottomRight.column - 1, "the pop-up's box"};
  } else if (kindWord == "part") {
    screen.kind = ScreenKind::Part;
  }
  block_ = std::move(screen);
  blockStart_ = at;
  texts_.clear();
  fields_.clear();
  items_.clear();
  help_.clear();
  elementSources_.clear();
  firstSource_.clear();
}

void Loader::endBlock(const Source& at) {
  if (!block_) fail(at, "end without a screen, popup or part");
  for (std::size_t f = 0; f < fields_.size(); ++f) {
    const Field& field = fields_[f];
    for (int e = 0; e < field.elementCount(); ++e) {
      if (!area_.holds(field.positions[e], field.width())) {
        const std::string which = std::holds_alternative<ArrayField>(field.kind)
                                      ? "element " + std::to_string(e + 1) + " of field " + field.name
                                      : "field " + field.name;
        fail(elementSources_[firstSource_[f] + static_cast<std::size_t>(e)],
             which + " at row " + std::to_string(field.positions[e].row + 1) + ", column " +
                 std::to_string(field.positions[e].column + 1) + " lies outside " + area_.describe());
      }
    }
  }
  std::sort(items_.begin(), items_.end(),
            [](const MenuItem& a, const MenuItem& b) { return a.number < b.number; });
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].number != static_cast<int>(i + 1)) {
      fail(at, "the menu items of " + block_->name + " must be numbered 1 to " +
                   std::to_string(items_.size()) + " without gaps: item " + std::to_string(i + 1) +
                   " is missing");
    }
  }
  block_->texts = exactCopy(texts_);
  block_->fields = exactCopy(fields_);
  block_->items = exactCopy(items_);
  block_->help = exactCopy(help_);
  library_.add(std::move(*block_));
  block_.reset();
}

void Loader::addText(const LineWords& line, const Source& at) {
  requireBlock("at", at);
  if (line.words.size() != 3 || !line.quoted) fail(at, "usage: at ROW COLUMN \"text\"");
  const Position where = position(line.words[1], line.words[2], at);
  if (!area_.holds(where, static_cast<int>(line.quoted->size()))) {
    fail(at, "the text runs outside " + area_.describe());
  }
  texts_.push_back(TextLine{where, std::string(*line.quoted)});
}

void Loader::addItem(const LineWords& line, const Source& at) {
  requireBlock("item", at);
  if (block_->kind == ScreenKind::Part) fail(at, "a part cannot hold menu items");
  if (line.words.size() != 4 || !line.quoted) fail(at, "usage: item NUMBER ROW COLUMN \"caption\"");
  const int number = parseNumber(at, line.words[1], "the item number", kLargestPosition);
  const Position where = position(line.words[2], line.words[3], at);
  if (number > 99) fail(at, "menu items are numbered 1 to 99");
  for (const MenuItem& other : items_) {
    if (other.number == number) fail(at, "duplicate menu item " + std::string(line.words[1]));
  }
  if (!area_.holds(where, menuItemWidth(*line.quoted))) {
    fail(at, "the item (\"> NN. \" and its caption) runs outside " + area_.describe());
  }
  items_.push_back(MenuItem{number, where, std::string(*line.quoted)});
}

void Loader::addField(const LineWords& line, const Source& at) {
  requireBlock(line.words[0], at);
  const bool number = line.words[0] == "number";
  if (line.words.size() != 5) {
    fail(at, number ? "usage: number NAME ROW COLUMN PICTURE" : "usage: text NAME ROW COLUMN WIDTH");
  }
  checkFieldName(line.words[1], at);
  Field field;
  field.name = line.words[1];
  field.positions = {position(line.words[2], line.words[3], at)};
  field.origin = at.text();
  field.kind = std::visit([](const auto& element) -> FieldKind { return element; },
                          elementKindOf(line.words[0], line.words[4], at));
  fields_.push_back(std::move(field));
  firstSource_.push_back(elementSources_.size());
  elementSources_.push_back(at);
}

void Loader::addArray(const LineWords& line, const Source& at) {
  requireBlock("array", at);
  const auto& w = line.words;
  if ((w.size() != 7 && w.size() != 9) || (w[3] != "number" && w[3] != "text") ||
      (w.size() == 9 && w[7] != "across")) {
    fail(at, "usage: array NAME COUNT number PICTURE ROW COLUMN [across STEP], or with text WIDTH");
  }
  checkFieldName(w[1], at);
  const int count = parseNumber(at, w[2], "the element count", kLargestElementCount);
  fields_.push_back(Field{.name = std::string(w[1]),
                          .kind = ArrayField{count, elementKindOf(w[3], w[4], at)},
                          .positions = std::vector<Position>(static_cast<std::size_t>(count)),
                          .origin = at.text()});
  firstSource_.push_back(elementSources_.size());
  elementSources_.resize(elementSources_.size() + static_cast<std::size_t>(count), at);
  placeRun(fields_.size() - 1, 1, w, 5, at);
  lastArray_ = fields_.size() - 1;
}

void Loader::place(const LineWords& line, const Source& at) {
  requireBlock("place", at);
  if (!lastArray_) fail(at, "place must follow an array or another place");
  const auto& w = line.words;
  if ((w.size() != 4 && w.size() != 6) || (w.size() == 6 && w[4] != "across")) {
    fail(at, "usage: place ELEMENT ROW COLUMN [across STEP]");
  }
  const Field& field = fields_[*lastArray_];
  const int element = parseNumber(at, w[1], "the element number", kLargestElementCount);
  if (element > field.elementCount()) {
    fail(at, "element " + std::string(w[1]) + " is out of range: " + field.name + " has elements 1 to " +
                 std::to_string(field.elementCount()));
  }
  placeRun(*lastArray_, element, w, 2, at);
}

// Places elements firstElement..n from the position in words[positionWord],
// one row further down each, or STEP columns further right with "across STEP".
void Loader::placeRun(std::size_t fieldIndex, int firstElement, const std::vector<std::string_view>& words,
                      std::size_t positionWord, const Source& at) {
  Position next = position(words[positionWord], words[positionWord + 1], at);
  const bool across = words.size() == positionWord + 4;
  const int step = across ? parseNumber(at, words[positionWord + 3], "the step", kScreenColumns) : 1;
  Field& field = fields_[fieldIndex];
  const std::size_t firstSource = firstSource_[fieldIndex];
  for (int e = firstElement; e <= field.elementCount(); ++e) {
    field.positions[e - 1] = next;
    elementSources_[firstSource + static_cast<std::size_t>(e - 1)] = at;
    (across ? next.column : next.row) += step;
  }
}

void Loader::addHelp(const LineWords& line, const Source& at) {
  requireBlock("help", at);
  if (line.words.size() != 1 || !line.quoted) fail(at, "usage: help \"text\"");
  if (static_cast<int>(line.quoted->size()) > kHelpLineWidth) {
    fail(at, "a help line holds at most " + std::to_string(kHelpLineWidth) + " characters");
  }
  help_.emplace_back(*line.quoted);
}

// esc "caption" and enter "caption": what the key does on this screen, for the key help.
void Loader::setKeyCaption(const LineWords& line, const Source& at) {
  const std::string_view directive = line.words[0];
  const std::string_view key = directive == "esc" ? "Esc" : "Enter";
  requireBlock(directive, at);
  if (block_->kind == ScreenKind::Part)
    fail(at, "a part takes the " + std::string(key) + " caption of its screen");
  if (line.words.size() != 1 || !line.quoted || line.quoted->empty())
    fail(at, "usage: " + std::string(directive) + " \"caption\"");
  if (static_cast<int>(line.quoted->size()) > kEscCaptionWidth) {
    fail(at, "an " + std::string(key) + " caption holds at most " + std::to_string(kEscCaptionWidth) +
                 " characters");
  }
  std::string& caption = directive == "esc" ? block_->escCaption : block_->enterCaption;
  if (!caption.empty()) fail(at, "duplicate " + std::string(directive) + " caption in " + block_->name);
  caption = *line.quoted;
}

// title "words": the screen's name as its user knows it, for the title of its help.
void Loader::setTitle(const LineWords& line, const Source& at) {
  requireBlock("title", at);
  if (block_->kind == ScreenKind::Part) fail(at, "a part has the title of its screen");
  if (line.words.size() != 1 || !line.quoted || line.quoted->empty()) fail(at, "usage: title \"words\"");
  if (static_cast<int>(line.quoted->size()) > kTitleWidth) {
    fail(at, "a title holds at most " + std::to_string(kTitleWidth) + " characters");
  }
  if (!block_->title.empty()) fail(at, "duplicate title in " + block_->name);
  block_->title = *line.quoted;
}

Position Loader::position(std::string_view row, std::string_view column, const Source& at) const {
  return {parseNumber(at, row, "the row", kLargestPosition) - 1,
          parseNumber(at, column, "the column", kLargestPosition) - 1};
}

void Loader::checkFieldName(std::string_view name, const Source& at) const {
  if (!isFieldName(name)) {
    fail(at, "'" + std::string(name) + "' is not a field name (capitals and digits, 16 at most)");
  }
  const auto earlier =
      std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return f.name == name; });
  if (earlier != fields_.end()) {
    fail(at, "duplicate field " + std::string(name) + " in " + block_->name + " (first defined at " +
                 earlier->origin + ")");
  }
}

void Loader::requireBlock(std::string_view directiveName, const Source& at) const {
  if (!block_) fail(at, std::string(directiveName) + " outside a screen, popup or part");
}

}  // namespace

ScreenLibrary loadScreenLibrary(const std::filesystem::path& path) {
  IncludeOpener includes(path);
  Loader loader(includes);
  loader.readFile(path, includes.openLibrary(), std::nullopt);
  return loader.take();
}

}  // namespace koba::screens
