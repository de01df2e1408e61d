// One load of a screen library in a fresh process, as koba does at its start:
// "suite PATH" with the loader, "c PATH" with the bare C reader. Prints the
// microseconds it took and the page faults it met: the first use pays for
// every page the load touches.

#include <sys/resource.h>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "bench/screens/library_words.h"
#include "engine/screens/library_loader.hpp"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const bool suite = std::strcmp(argv[1], "suite") == 0;
  rusage before{}, after{};
  ::getrusage(RUSAGE_SELF, &before);
  const auto start = std::chrono::steady_clock::now();
  std::size_t screens = 0;
  if (suite) {
    screens = koba::screens::loadScreenLibrary(argv[2]).screens().size();
  } else if (libraryWords(argv[2]) < 0) {
    return 1;
  }
  const auto took = std::chrono::steady_clock::now() - start;
  ::getrusage(RUSAGE_SELF, &after);
  std::printf("%.1f %ld %zu\n", std::chrono::duration<double, std::micro>(took).count(),
              after.ru_minflt - before.ru_minflt, screens);
  return 0;
}
