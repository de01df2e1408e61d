// Two exchanges of a running program with the engine, each against a C
// program doing the same work on the same pipes, printed as ratios (suite /
// C, medians over alternating rounds):
//   computation  BONDRATE's F3: the yield search, its two DISPLAYs and the
//                INPUT again, against bond_search_exchange
//   key          a Tab that BONDRATE answers with the next field's INPUT,
//                against ping_pong writing the same bytes back
// Both programs stay running; every round times a batch of exchanges of each.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/support/pipe_peer.hpp"

namespace {

using koba::bench::PipePeer;
using Clock = std::chrono::steady_clock;

// An 8 % semiannual bond of 1000 bought at 950, 10 years to maturity.
const std::map<std::string, std::string> kFieldValues{{"CRATE", "8"}, {"MKTVAL", "950"}, {"MVAL", "1000"},
                                                      {"N", "10"},    {"PREMIUM", "0"},  {"ANINT", "S"}};

std::string reply(const std::string& key, const std::string& field) {
  return key + "\r\n" + kFieldValues.at(field) + "\r\n";
}

// BONDRATE started and every field entered once; returns what it asked last.
std::string filledBondForm(PipePeer& bond) {
  std::string asked = bond.untilAsked();
  for (std::size_t i = 0; i < kFieldValues.size(); ++i) {
    bond.answer(reply("RET", koba::bench::lastInputField(asked)));
    asked = bond.untilAsked();
  }
  return asked;
}

std::string shown(const std::string& bytes) {
  std::string text;
  for (unsigned char c : bytes) {
    if (c >= 32 && c < 127) {
      text += static_cast<char>(c);
    } else if (c == '\n') {
      text += "|";
    }
  }
  return text;
}

void checkSameBytes(const char* what, const std::string& suite, const std::string& c) {
  if (suite != c) {
    std::fprintf(stderr, "%s: the C program writes other bytes than the suite:\n  suite %s\n  C     %s\n",
                 what, shown(suite).c_str(), shown(c).c_str());
  }
}

// Per exchange: microseconds for one batch of `replies` answered in turn.
double batchMicros(PipePeer& peer, const std::vector<std::string>& replies, int count) {
  const auto start = Clock::now();
  for (int i = 0; i < count; ++i) {
    peer.answer(replies[static_cast<std::size_t>(i) % replies.size()]);
    if (peer.untilAsked().empty()) {
      std::fprintf(stderr, "a program ended during the benchmark\n");
      std::exit(2);
    }
  }
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / count;
}

void compare(const char* what, PipePeer& suite, PipePeer& c, const std::vector<std::string>& replies,
             int rounds, int batch) {
  std::vector<double> suiteMicros, cMicros, ratios;
  for (int i = 0; i < rounds + 3; ++i) {
    const double a = batchMicros(suite, replies, batch);
    const double b = batchMicros(c, replies, batch);
    if (i < 3) continue;  // warm-up
    suiteMicros.push_back(a);
    cMicros.push_back(b);
    ratios.push_back(a / b);
  }
  std::printf("%-12s suite %8.2f us   C %8.2f us   ratio %.2f (median of %d rounds of %d)\n", what,
              koba::bench::median(suiteMicros), koba::bench::median(cMicros), koba::bench::median(ratios),
              rounds, batch);
}

void computation(int rounds) {
  PipePeer bond({std::string(KOBA_BIN_DIR) + "/BONDRATE"});
  const std::string field = koba::bench::lastInputField(filledBondForm(bond));
  const std::vector<std::string> replies{reply("FK3", field)};
  bond.answer(replies[0]);
  const std::string suiteExchange = bond.untilAsked();
  if (koba::bench::lastInputField(suiteExchange) != field) {
    std::fprintf(stderr, "F3 on %s did not ask %s again\n", field.c_str(), field.c_str());
    std::exit(2);
  }
  PipePeer c({BOND_SEARCH_EXCHANGE_PATH, field});
  c.untilAsked();
  c.answer(replies[0]);
  checkSameBytes("computation", suiteExchange, c.untilAsked());
  compare("computation", bond, c, replies, rounds, 200);
}

void keyRoundTrip(int rounds) {
  PipePeer bond({std::string(KOBA_BIN_DIR) + "/BONDRATE"});
  std::string asked = filledBondForm(bond);
  // One turn of Tab through the six fields, recorded: what was sent and what came back.
  std::vector<std::string> replies, exchanges{asked};
  for (std::size_t i = 0; i < kFieldValues.size(); ++i) {
    replies.push_back(reply("TAB", koba::bench::lastInputField(asked)));
    bond.answer(replies.back());
    asked = bond.untilAsked();
    exchanges.push_back(asked);
  }
  if (koba::bench::lastInputField(exchanges.back()) != koba::bench::lastInputField(exchanges.front())) {
    std::fprintf(stderr, "six Tabs did not come round to the same field:\n");
    for (const std::string& exchange : exchanges) std::fprintf(stderr, "  %s\n", shown(exchange).c_str());
    std::exit(2);
  }
  const std::string file = std::string(BENCH_WORK_DIR) + "/tab_exchanges.bin";
  {
    std::ofstream out(file, std::ios::binary);
    for (const std::string& exchange : exchanges) out << exchange << '\0';
  }
  PipePeer c({PING_PONG_PATH, file});
  checkSameBytes("key", exchanges.front(), c.untilAsked());
  compare("key (Tab)", bond, c, replies, rounds, 600);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
  ::setenv("KOBA_PRINTER", "/dev/null", 1);
  computation(rounds);
  keyRoundTrip(rounds);
}
