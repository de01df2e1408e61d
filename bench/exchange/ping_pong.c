/* A pipe ping-pong of the bytes of a dialogue: the command lines to write
   are read from the file named by the argument, one exchange after another,
   each ended by a NUL byte. The first exchange is written at once; after
   that, every read (one read of whatever came) is answered with the next
   exchange, round and round. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  FILE* file = fopen(argv[1], "rb");
  if (!file) return 2;
  static char bytes[1 << 16];
  const size_t size = fread(bytes, 1, sizeof bytes, file);
  fclose(file);
  const char* exchanges[64];
  size_t lengths[64], count = 0;
  for (size_t start = 0; start < size && count < 64;) {
    const char* end = memchr(bytes + start, '\0', size - start);
    if (!end) break;
    exchanges[count] = bytes + start;
    lengths[count] = (size_t)(end - (bytes + start));
    ++count;
    start = (size_t)(end - bytes) + 1;
  }
  if (count < 2) return 2;
  if (write(STDOUT_FILENO, exchanges[0], lengths[0]) < 0) return 1;
  char reply[256];
  for (size_t next = 1; read(STDIN_FILENO, reply, sizeof reply) > 0; next = next + 1 < count ? next + 1 : 1) {
    if (write(STDOUT_FILENO, exchanges[next], lengths[next]) < 0) return 1;
  }
  return 0;
}
