// koba: the screen engine. It starts a program of the suite on pipes, carries
// out the command lines the program writes and answers its menus and fields,
// in the terminal or, with --headless, from a key script.

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <sstream>

#include "engine/host/child_process.hpp"
#include "engine/host/conversation.hpp"
#include "engine/host/headless_run.hpp"
#include "engine/host/locale_glyphs.hpp"
#include "engine/host/options.hpp"
#include "engine/host/printer_check.hpp"
#include "engine/host/program_lookup.hpp"
#include "engine/host/signal_watch.hpp"
#include "engine/host/terminal_run.hpp"
#include "engine/screens/file_text.hpp"
#include "engine_contract/printer_setting.hpp"
#include "engine_contract/program_directory.hpp"

namespace {

using namespace koba::host;

// Exit status of koba itself when it cannot run or ends a run for a fault.
constexpr int kEngineFailure = 2;

int failure(const std::string& message) {
  std::cerr << "koba: " << message << '\n';
  return kEngineFailure;
}

std::filesystem::path screenDirectory(const Options& options) {
  if (options.screenDirectory) return *options.screenDirectory;
  const auto installed = koba::ownExecutableDirectory() / "../../share/koba/screens";
  std::error_code error;
  if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal();
  return KOBA_SOURCE_SCREEN_DIR;
}

std::optional<std::vector<ScriptStep>> readKeyScript(const std::string& source, std::string& error) {
  const bool standardInput = source == "-";
  auto read =
      standardInput ? koba::screens::readBounded(STDIN_FILENO) : koba::screens::readRegularFile(source);
  if (const auto* unread = std::get_if<koba::screens::UnreadFile>(&read)) {
    error = unread->kind == koba::screens::UnreadFile::Kind::CannotRead
                ? "cannot read the key script " + source
                : "the key script " + std::string(standardInput ? "on standard input" : source) + " " +
                      unread->reason();
    return std::nullopt;
  }
  std::istringstream text(std::get<std::string>(read));
  auto parsed = parseKeyScript(text, standardInput ? "standard input" : source);
  if (auto* message = std::get_if<std::string>(&parsed)) {
    error = *message;
    return std::nullopt;
  }
  return std::get<std::vector<ScriptStep>>(std::move(parsed));
}

// What the user reads once the run is over (after the terminal is restored).
int reportEnd(const RunEnd& end, int waitStatus, const std::string& programName, bool headless,
              const std::string& printSummary) {
  switch (end.kind) {
    case RunEnd::Kind::Fault: return failure(programName + " " + end.fault);
    case RunEnd::Kind::Signal:
      failure(std::string("stopped by SIG") + signalName(end.signal) + "; " + programName + " was ended");
      return 128 + end.signal;
    case RunEnd::Kind::Left:
      std::cerr << "koba: left at the request for a larger terminal; " << programName << " was ended\n";
      return EXIT_SUCCESS;
    case RunEnd::Kind::InputEnded:
      return failure("the terminal's input ended; " + programName + " was ended");
    case RunEnd::Kind::ProgramEnded: break;
  }
  if (WIFSIGNALED(waitStatus)) {
    failure(programName + " was killed by SIG" + signalName(WTERMSIG(waitStatus)));
    return 128 + WTERMSIG(waitStatus);
  }
  (headless ? std::cerr : std::cout) << printSummary << '\n';
  return WEXITSTATUS(waitStatus);
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = parseOptions(argc, argv);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << "koba: " << *error << '\n' << usageText();
    return kEngineFailure;
  }
  const Options& options = std::get<Options>(parsed);
  if (options.help) {
    std::cout << usageText();
    return EXIT_SUCCESS;
  }
  if (options.version) {
    std::cout << "koba " << KOBA_VERSION << '\n';
    return EXIT_SUCCESS;
  }
  const auto name = suiteProgramName(options.program.empty() ? kFirstProgram : options.program);
  if (!name) return failure(options.program + " is not a program of the suite (" + suiteProgramList() + ")");
  if (!options.keyScript && (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0)) {
    return failure(
        "standard input and output must be a terminal; start koba in one, or give --headless KEYSCRIPT");
  }
  std::optional<std::vector<ScriptStep>> script;
  if (options.keyScript) {
    std::string error;
    script = readKeyScript(*options.keyScript, error);
    if (!script) return failure(error);
  }
  const std::filesystem::path programDirectory = options.programDirectory
                                                     ? std::filesystem::path(*options.programDirectory)
                                                     : koba::ownExecutableDirectory();
  const auto executable = koba::findProgram(programDirectory, *name);
  if (!executable)
    return failure(*name + " is not built: there is no such program in " + programDirectory.string());
  if (const auto refusal = printerRefusal(options)) return failure(*refusal);
  // What the programs see of the printer: the destination, who named it, and
  // that none of them has yet said it cannot be written.
  if (options.printer) {
    ::setenv(std::string(koba::kPrinterVariable).c_str(), options.printer->c_str(), 1);
    ::setenv(std::string(koba::kPrinterSetByVariable).c_str(), std::string(koba::kPrinterOption).c_str(), 1);
  } else {
    ::unsetenv(std::string(koba::kPrinterSetByVariable).c_str());
  }
  ::unsetenv(std::string(koba::kPrinterWarnedVariable).c_str());

  try {
    Trace trace = options.trace ? Trace(*options.trace) : Trace();
    SignalWatch signals;
    // A key script types every key at one instant: an Enter after digits
    // that chose is always dropped, as when a person types it at once.
    const koba::engine::EngineClock clock =
        script ? koba::engine::EngineClock([] { return koba::engine::KeyTime{}; }) : koba::engine::steadyNow;
    koba::engine::Engine engine(screenDirectory(options), clock);
    if (endsRunAtTopMenu(*name)) engine.askBeforeLeavingFirstMenu();
    // Before the library's thread: setlocale is not to run beside another.
    engine.setChartGlyphs(chartGlyphsOfLocale());
    // The library is read on a thread of its own and the program started
    // while koba sets up the terminal: the first screen waits only for the
    // slowest of the three.
    engine.preloadLibrary();
    ChildProcess program(*executable, *name);
    Conversation conversation(engine, program, trace);
    const RunEnd end = script ? runHeadless(conversation, engine, program, *script, signals, std::cout)
                              : runInTerminal(conversation, engine, signals);
    const std::string programName = program.currentName();
    if (end.kind != RunEnd::Kind::ProgramEnded) program.stop();
    const int waitStatus = program.wait();
    // A print command still running after a program's own end finishes on
    // its own; after a fault, a signal or a killed program nothing is left.
    if (end.kind != RunEnd::Kind::ProgramEnded || WIFSIGNALED(waitStatus)) program.endGroup();
    conversation.collectErrors();
    conversation.collectNotices();
    std::cerr << conversation.programErrors();
    if (!conversation.programErrors().empty() && !conversation.programErrors().ends_with('\n'))
      std::cerr << '\n';
    trace.note("end of run, wait status " + std::to_string(waitStatus));
    return reportEnd(end, waitStatus, programName, script.has_value(), engine.printLog().summary());
  } catch (const std::runtime_error& error) {
    return failure(error.what());
  } catch (const std::bad_alloc&) {
    // Unwound to here, the terminal is restored and the program stopped.
    return failure("ran out of memory");
  } catch (const std::exception& error) {
    return failure(std::string("failed: ") + error.what());
  }
}
