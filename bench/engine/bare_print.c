/* The same printing as the bench's loan schedule, done as simply as C does
 * it: 20 times the rows of a 99,999-payment schedule formatted and appended
 * to a file as they are made. Its peak memory is the floor the suite's
 * program and koba are measured against. */
#include <stdio.h>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  FILE* out = fopen(argv[1], "a");
  if (!out) return 1;
  for (int copy = 0; copy < 20; ++copy) {
    double balance = 200000;
    const double rate = 0.0075, payment = 1508.57;
    for (int n = 1; n <= 99999; ++n) {
      const double interest = balance * rate;
      balance -= payment - interest;
      fprintf(out, "%3d %14.2f  %14.2f  %14.2f %18.2f\r\n", n, payment, interest, payment - interest, balance);
    }
  }
  return fclose(out) == 0 ? 0 : 1;
}
