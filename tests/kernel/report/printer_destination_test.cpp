/*
 * Sets KOBA_PRINTER in the test's own environment, asks printerDestinationFromEnvironment for the
 * destination and compares kind, target and description. An unset and an empty variable both give
 * the file LPT1.PRN. A leading "|" selects a pipe: it is missing from the target but present in
 * describe(). The variable is removed at the end so that later tests don't see it.
 */
#include "kernel/report/printer_destination.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace koba {
namespace {

struct DestinationCase {
  const char* setting;  // nullptr: KOBA_PRINTER unset
  PrinterDestination::Kind kind;
  const char* target;
  const char* described;
};

const std::array kDestinations{
    DestinationCase{nullptr, PrinterDestination::Kind::File, "LPT1.PRN", "LPT1.PRN"},
    DestinationCase{"", PrinterDestination::Kind::File, "LPT1.PRN", "LPT1.PRN"},
    DestinationCase{"/tmp/reports.txt", PrinterDestination::Kind::File, "/tmp/reports.txt",
                    "/tmp/reports.txt"},
    DestinationCase{"|lpr -P office", PrinterDestination::Kind::Pipe, "lpr -P office", "|lpr -P office"},
    DestinationCase{"|cat >> out.txt", PrinterDestination::Kind::Pipe, "cat >> out.txt", "|cat >> out.txt"},
};

TEST(PrinterDestination, KobaPrinterNamesAFileOrAPipedCommand) {
  for (const DestinationCase& c : kDestinations) {
    SCOPED_TRACE(c.setting ? c.setting : "(unset)");
    // setenv needs a string, so the null case removes the variable, which also clears a value set
    // outside the test.
    if (c.setting) {
      ::setenv("KOBA_PRINTER", c.setting, 1);
    } else {
      ::unsetenv("KOBA_PRINTER");
    }
    const PrinterDestination destination = printerDestinationFromEnvironment();
    EXPECT_EQ(destination.kind, c.kind);
    EXPECT_EQ(destination.target, c.target);
    EXPECT_EQ(destination.describe(), c.described);
  }
  ::unsetenv("KOBA_PRINTER");
}

}  // namespace
}  // namespace koba
