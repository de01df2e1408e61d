#include "kernel/report/report_printer.hpp"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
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

ReportPrinter::ReportPrinter(PrinterDestination destination) : destination_(std::move(destination)) {}

ReportPrinter::~ReportPrinter() { close(); }

bool ReportPrinter::open() {
  if (destination_.kind == PrinterDestination::Kind::Pipe) return true;
  return openChannel();
}

void ReportPrinter::append(std::string_view text, LineEnd end) {
  collected_ += text;
  if (end == LineEnd::End) collected_ += kLineEnd;
}

void ReportPrinter::printLine(std::string_view text) { append(text, LineEnd::End); }

void ReportPrinter::printBlank() { append({}, LineEnd::End); }

void ReportPrinter::printUsing(std::string_view mask, std::span<const double> values, LineEnd end) {
  append(fillMask(parseMask(mask), values), end);
}

void ReportPrinter::print(const Report& report) {
  for (const ReportLine& line : report) {
    if (line.isMask) {
      printUsing(line.mask, line.values, line.end);
    } else {
      append(line.mask, line.end);
    }
  }
}

bool ReportPrinter::finishReport() {
  if (collected_.empty()) return true;
  const bool written = openChannel() && writeAll(fd_, collected_);
  collected_.clear();
  if (!written) release();
  return written;
}

void ReportPrinter::flush() { finishReport(); }

void ReportPrinter::close() {
  flush();
  release();
}

bool ReportPrinter::openChannel() {
  if (fd_ >= 0) return true;
  if (destination_.kind == PrinterDestination::Kind::Pipe) return startCommand();
  fd_ = ::open(destination_.target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  return fd_ >= 0;
}

bool ReportPrinter::startCommand() {
  // A command that ends before reading everything must give a write error
  // here, not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  const char* commandLine = destination_.target.c_str();
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    return false;
  }
  if (pid == 0) {
    ::dup2(ends[0], STDIN_FILENO);
    const int discard = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (discard >= 0) ::dup2(discard, STDOUT_FILENO);
    std::signal(SIGPIPE, SIG_DFL);
    ::execl("/bin/sh", "sh", "-c", commandLine, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ends[0]);
  fd_ = ends[1];
  command_ = pid;
  return true;
}

void ReportPrinter::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (command_ > 0) {
    while (::waitpid(command_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  command_ = -1;
}

}  // namespace koba
