/* The least a program of the suite can do at start: four framed command lines
   written one by one, then one reply line read from fd 0 byte by byte. With a
   count argument above 0 it then replaces itself (exec) with a fresh copy of
   itself and one count less, as a hand-over does. The yardstick for the
   suite's start-up and hand-over benchmarks. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void command(const char* text) {
  char line[128];
  const size_t length = strlen(text);
  memcpy(line, "\x13\xff\x01", 3);
  memcpy(line + 3, text, length);
  memcpy(line + 3 + length, "\r\x1e\x1e\x1e\x1e\x1e\x01\r\n", 9);
  if (write(STDOUT_FILENO, line, 3 + length + 9) < 0) exit(2);
}

int main(int argc, char** argv) {
  command("MEMO,KOBA2.LBR");
  command("USE,KOMENU.AID");
  command("EXIT,ESC=A,FK9=I");
  command("MENU,RC");
  char c = 0;
  do {
    if (read(STDIN_FILENO, &c, 1) != 1) return 1;
  } while (c != '\n');
  const int hops = argc > 1 ? atoi(argv[1]) : 0;
  if (hops > 0) {
    char next[16];
    snprintf(next, sizeof next, "%d", hops - 1);
    execl("/proc/self/exe", argv[0], next, (char*)NULL);
    return 3;
  }
  return 0;
}
