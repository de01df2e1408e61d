/* Stands in for a program of the suite under koba and runs the real one
 * (KOBA_BENCH_PROGRAM) as its child on the same descriptors, then writes the
 * child's peak resident memory in KiB to KOBA_BENCH_PEAK_FILE. Small and
 * static, so the child's peak is its own and not this one's before exec. */
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  const char* program = getenv("KOBA_BENCH_PROGRAM");
  const char* peakFile = getenv("KOBA_BENCH_PEAK_FILE");
  if (!program || !peakFile || argc < 1) return 2;
  pid_t pid = fork();
  if (pid == 0) {
    execv(program, argv);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return 2;
  FILE* out = fopen(peakFile, "w");
  if (out) {
    fprintf(out, "%ld\n", usage.ru_maxrss);
    fclose(out);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
