/*
 * Collects printed lines in pending_ and passes them on in chunks to a command or a file, opening
 * the destination at the first chunk. Ending a report writes the remainder, gathers the outcome
 * into a notice, resets the state and announces the notice. Once failure_ is set, further text is
 * dropped until the report ends.
 */
#include "kernel/report/report_printer.hpp"

#include <unistd.h>
#include <algorithm>
#include <filesystem>

#include "kernel/report/using_mask.hpp"

namespace koba {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

ReportPrinter::ReportPrinter(PrinterDestination destination) : destination_(std::move(destination)) {
  // Built from the member, since the parameter has been moved from.
  if (destination_.kind == PrinterDestination::Kind::Pipe) command_.emplace(destination_.target);
}

ReportPrinter::~ReportPrinter() { close(); }

bool ReportPrinter::open() {
  if (destination_.kind == PrinterDestination::Kind::Pipe) return true;
  const std::filesystem::path file = destination_.target;
  std::error_code error;
  if (std::filesystem::exists(file, error)) {
    return !std::filesystem::is_directory(file, error) && ::access(file.c_str(), W_OK) == 0;
  }
  // A bare name such as "LPT1.PRN" has no parent path, so the working directory is checked; making
  // a file there needs both write and search permission.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

void ReportPrinter::append(std::string_view text, LineEnd end) {
  if (failure_) return;  // the rest of a report that failed part way
  const auto take = [this](std::string_view bytes) {
    if (bytes.empty()) return;
    underway_ = true;
    pending_ += bytes;
    if (announced_.size() < kAnnouncedTextBytes) {
      // Only the room left is filled, so the announced text stops exactly at its limit.
      announced_ += bytes.substr(0, kAnnouncedTextBytes - announced_.size());
    }
    lines_ += std::count(bytes.begin(), bytes.end(), '\n');
    bytes_ += static_cast<std::int64_t>(bytes.size());
    lastByte_ = bytes.back();
  };
  take(text);
  if (end == LineEnd::End) take(kLineEnd);
  // Checked after the whole line is added, so a chunk can exceed kChunkBytes by part of a line.
  if (pending_.size() >= kChunkBytes) writeChunk();
}

void ReportPrinter::writeChunk() {
  if (command_) {
    // Why a run failed is the verdict's to say.
    if (!begun_ && !command_->start()) failure_ = std::string();
    if (!failure_ && !command_->pump(pending_)) failure_ = std::string();
  } else {
    if (!begun_ && !file_.begin(destination_.target, PrintCommand::kWaitLimit)) failure_ = file_.failure();
    if (!failure_ && !file_.write(pending_)) {
      failure_ = file_.failure();
      file_.end(false);
    }
  }
  // Set even when opening failed, so a report makes one attempt only.
  begun_ = true;
  pending_.clear();
}

void ReportPrinter::print(const ReportLine& line) {
  if (line.isMask) {
    append(fillMask(parseMask(line.mask), line.values), line.end);
  } else {
    append(line.mask, line.end);
  }
}

void ReportPrinter::print(const Report& report) {
  for (const ReportLine& line : report) print(line);
}

bool ReportPrinter::finishReport() {
  const std::optional<ReportNotice> notice = endReport();
  return !notice || notice->outcome != ReportNotice::Outcome::Failed;
}

std::optional<ReportNotice> ReportPrinter::endReport() {
  if (!underway_) return std::nullopt;
  ReportNotice notice = command_ ? pipeReport() : fileReport();
  notice.destination = destination_.describe();
  // A last line without a line end counts too: "a", CR LF, "b" holds one newline and makes 2
  // lines.
  notice.lines = lines_ + (lastByte_ != '\n' ? 1 : 0);
  notice.reportBytes = bytes_;
  notice.text = std::move(announced_);
  underway_ = begun_ = false;
  pending_.clear();
  announced_.clear();
  lines_ = bytes_ = 0;
  lastByte_ = '\n';
  failure_.reset();
  announcer_.announce(notice);
  return notice;
}

ReportNotice ReportPrinter::pipeReport() {
  writeChunk();
  ReportNotice notice;
  // Asked for even when the start failed, as the verdict carries the reason.
  const PrintCommandRun run = command_->verdict();
  if (run.end == PrintCommandRun::End::StillRunning) notice.outcome = ReportNotice::Outcome::Running;
  if (run.end == PrintCommandRun::End::Failed) notice.outcome = ReportNotice::Outcome::Failed;
  notice.detail = run.detail;
  return notice;
}

ReportNotice ReportPrinter::fileReport() {
  // A report shorter than a chunk is opened and written only here, so failure_ is tested
  // afterwards.
  writeChunk();
  ReportNotice notice;
  if (failure_) {
    notice.outcome = ReportNotice::Outcome::Failed;
    notice.detail = *failure_;
    return notice;
  }
  file_.end(true);
  notice.place = file_.place();
  return notice;
}

void ReportPrinter::flush() { finishReport(); }

// Calling this again, as the destructor does after an explicit close, finds no report under way
// and announces nothing.
void ReportPrinter::close() {
  flush();
  if (command_) command_->reapEnded();
}

}  // namespace koba
