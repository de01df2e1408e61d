#include "kernel/report/report_printer.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

#include "kernel/report/using_mask.hpp"

namespace koba {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

ReportPrinter::ReportPrinter(PrinterDestination destination) : destination_(std::move(destination)) {
  if (destination_.kind == PrinterDestination::Kind::Pipe) command_.emplace(destination_.target);
}

ReportPrinter::~ReportPrinter() { close(); }

bool ReportPrinter::open() {
  if (destination_.kind == PrinterDestination::Kind::Pipe || fd_ >= 0) return true;
  const std::filesystem::path file = destination_.target;
  std::error_code error;
  if (std::filesystem::exists(file, error)) {
    return !std::filesystem::is_directory(file, error) && ::access(file.c_str(), W_OK) == 0;
  }
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

void ReportPrinter::append(std::string_view text, LineEnd end) {
  collected_ += text;
  if (end == LineEnd::End) collected_ += kLineEnd;
}

void ReportPrinter::print(const Report& report) {
  for (const ReportLine& line : report) {
    if (line.isMask) {
      append(fillMask(parseMask(line.mask), line.values), line.end);
    } else {
      append(line.mask, line.end);
    }
  }
}

bool ReportPrinter::finishReport() {
  if (collected_.empty()) return true;
  const ReportNotice notice = writeReport(std::move(collected_));
  collected_.clear();
  announcer_.announce(notice);
  return notice.outcome != ReportNotice::Outcome::Failed;
}

ReportNotice ReportPrinter::writeReport(std::string text) {
  ReportNotice notice{ReportNotice::Outcome::Printed, destination_.describe(), {}, {}};
  if (command_) {
    const PrintCommandRun run = command_->run(text);
    if (run.end == PrintCommandRun::End::StillRunning) notice.outcome = ReportNotice::Outcome::Running;
    if (run.end == PrintCommandRun::End::Failed) notice.outcome = ReportNotice::Outcome::Failed;
    notice.detail = run.detail;
  } else if (!openFile()) {
    notice = {ReportNotice::Outcome::Failed, notice.destination, std::strerror(errno), {}};
  } else if (!writeAll(fd_, text)) {
    notice = {ReportNotice::Outcome::Failed, notice.destination, std::strerror(errno), {}};
    release();
  }
  notice.text = std::move(text);
  return notice;
}

void ReportPrinter::flush() { finishReport(); }

void ReportPrinter::close() {
  flush();
  release();
  if (command_) command_->reapEnded();
}

bool ReportPrinter::openFile() {
  if (fd_ < 0) fd_ = ::open(destination_.target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  return fd_ >= 0;
}

void ReportPrinter::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace koba
