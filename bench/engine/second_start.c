/* The least a second process start adds: a static program that starts the
   program named by its arguments, as koba starts the suite's first program,
   and waits for it. Put before first_screen, it gives the floor of any start
   made of two processes in a row. */

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[1], NULL, NULL, argv + 1, environ) != 0) return 127;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
