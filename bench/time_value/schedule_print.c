/* The least a printed loan schedule can cost: ZZZKOBA1's schedule of the
   loan given by the arguments (nominal rate %, payments per year, years,
   present value) computed row by row and written as the same report bytes,
   each figure through snprintf ("%.15e": its 16 significant digits rounded
   to 15, then half away from zero to the field's decimals; no sign on a
   figure that rounds to zero), the report gathered in
   memory and appended to the file named first in one write. */

#include <fcntl.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char* report;
static size_t length, capacity;

static void put(const char* text, size_t n) {
  if (length + n > capacity) {
    capacity = (length + n) * 2;
    report = realloc(report, capacity);
    if (!report) exit(2);
  }
  memcpy(report + length, text, n);
  length += n;
}

static void line(const char* text) {
  put(text, strlen(text));
  put("\r\n", 2);
}

/* One mask field: width, decimals, grouping; "%" and the whole text when it does not fit. */
static void field(double value, int width, int decimals, int grouping) {
  char digits[400], text[600];
  int n = 0;
  const double magnitude = fabs(value);
  if (magnitude == 0) {
    digits[n++] = '0';
  } else {
    char e[32];
    snprintf(e, sizeof e, "%.15e", magnitude);
    char mantissa[20];
    int count = 0;
    for (const char* p = e; *p != 'e'; ++p) {
      if (*p != '.') mantissa[count++] = *p;
    }
    int exponent = atoi(strchr(e, 'e') + 1);
    /* The 16 digits rounded to 15. */
    count = 15;
    if (mantissa[15] >= '5') {
      int i = 14;
      while (i >= 0 && mantissa[i] == '9') mantissa[i--] = '0';
      if (i < 0) {
        mantissa[0] = '1';
        for (int k = 1; k < 15; ++k) mantissa[k] = '0';
        ++exponent;
      } else {
        ++mantissa[i];
      }
    }
    const int kept = exponent + 1 + decimals;
    if (kept >= count) {
      memcpy(digits, mantissa, (size_t)count);
      n = count;
      while (n < kept) digits[n++] = '0';
    } else if (kept < 0) {
      digits[n++] = '0';
    } else {
      memcpy(digits, mantissa, (size_t)kept);
      n = kept;
      if (mantissa[kept] >= '5') {
        int i = kept - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) {
          memmove(digits + 1, digits, (size_t)n);
          digits[0] = '1';
          ++n;
        } else {
          ++digits[i];
        }
      }
      if (n == 0) digits[n++] = '0';
    }
  }
  while (n <= decimals) {
    memmove(digits + 1, digits, (size_t)n);
    digits[0] = '0';
    ++n;
  }
  int t = 0;
  /* A figure that rounds to zero has no sign. */
  int zero = 1;
  for (int i = 0; i < n; ++i) zero = zero && digits[i] == '0';
  if (value < 0 && !zero) text[t++] = '-';
  const int integerDigits = n - decimals;
  for (int i = 0; i < integerDigits; ++i) {
    if (grouping && i > 0 && (integerDigits - i) % 3 == 0) text[t++] = ',';
    text[t++] = digits[i];
  }
  if (decimals > 0) {
    text[t++] = '.';
    memcpy(text + t, digits + integerDigits, (size_t)decimals);
    t += decimals;
  }
  if (t > width) {
    put("%", 1);
  } else {
    for (int i = t; i < width; ++i) put(" ", 1);
  }
  put(text, (size_t)t);
}

int main(int argc, char** argv) {
  if (argc < 6) return 2;
  const double nominalPercent = atof(argv[2]), perYear = atof(argv[3]), years = atof(argv[4]),
               presentValue = atof(argv[5]);
  const double periodRate = nominalPercent * 0.01 / perYear, periods = perYear * years;
  const double payment = presentValue / (1 - 1 / pow(1 + periodRate, periods)) * periodRate;
  double number = 0, balance = presentValue, balanceForward = presentValue, page = 0;
  line("\f");
  while (number < periods) {
    page += 1;
    line("");
    put("                                                             PAGE  ", 67);
    field(page, 2, 0, 0);
    put("\r\n", 2);
    line("**** **** **** **** **** **** **** **** **** **** **** **** **** ****");
    line("                                PAYMENT SCHEDULE");
    line("");
    line("                                         REDUCTION          PRINCIPAL");
    line("            PAYMENT       INTEREST         OF               BALANCE");
    line(" 'N'         SIZE           DUE          PRINCIPAL          REMAINING");
    line("---------------------------------------------------------------------");
    put("                                                   ", 51);
    field(balanceForward, 18, 2, 1);
    put("\r\n", 2);
    for (int row = 0; row < 48 && number < periods; ++row) {
      number += 1;
      const double interest = balance * periodRate;
      const double paid = number >= periods ? balance + interest : payment;
      const double principal = paid - interest;
      balance -= principal;
      field(number, 3, 0, 0);
      put(" ", 1);
      field(paid, 14, 2, 1);
      put("  ", 2);
      field(interest, 14, 2, 1);
      put("  ", 2);
      field(principal, 14, 2, 1);
      put(" ", 1);
      field(balance, 18, 2, 1);
      put("\r\n", 2);
    }
    if (number >= periods) {
      line("\f");
      break;
    }
    balanceForward = balance;
    for (int k = 0; k < 8; ++k) line("");
  }
  const int fd = open(argv[1], O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0 || write(fd, report, length) != (ssize_t)length) return 1;
  close(fd);
  return 0;
}
