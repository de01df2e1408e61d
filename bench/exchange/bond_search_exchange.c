/* The least a yield computation can cost: what BONDRATE does on F3 for an
   8 % semiannual bond of 1000 at 950 over 10 years, in C. It asks the field
   named by its argument, and for every reply read (one read) runs the same
   decimal step-down search for the yield, rounds both figures to three
   decimals, writes them with the fewest digits that read back (printf) and
   writes the two DISPLAY lines and the INPUT again in one write. */

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const double kCouponRatePercent = 8, kMarketValue = 950, kMaturityValue = 1000, kYears = 10,
                    kCallPenalty = 0;

static double price(double periodYield) {
  const double coupon = kMaturityValue * (kCouponRatePercent * 0.005);
  const double growth = pow(1 + periodYield, 2 * kYears);
  return coupon * (1 / periodYield - 1 / (periodYield * growth)) + (kMaturityValue + kCallPenalty) / growth;
}

/* Five stages from 0.4 down by 0.01, 0.001, ...; a trial of 0 ends a stage.
   The trials are counted in millionths, each divided once. */
static double yieldSearch(void) {
  long long trial = 400000, step = 10000;
  for (int stage = 1; stage <= 5; ++stage, step /= 10) {
    if (stage > 1) trial += step * 10;
    for (;;) {
      if (trial <= 0) break;
      if (price((double)trial / 1e6) >= kMarketValue) break;
      trial -= step;
    }
  }
  return (double)trial / 1e6;
}

/* Three decimals, half away from zero, from the figure's 16 printed digits
   rounded to 15. */
static double round3(double x) {
  char e[40];
  snprintf(e, sizeof e, "%.15e", fabs(x));
  char digits[24];
  int count = 0;
  for (const char* p = e; *p != 'e'; ++p) {
    if (*p != '.') digits[count++] = *p;
  }
  int exponent = atoi(strchr(e, 'e') + 1);
  if (digits[15] >= '5') {
    int i = 14;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) {
      memmove(digits + 1, digits, 15);
      digits[0] = '1';
      ++exponent;
    } else {
      ++digits[i];
    }
  }
  const int kept = exponent + 1 + 3;
  if (kept <= 0) return 0;
  char figure[40];
  memcpy(figure, digits, (size_t)kept);
  int n = kept;
  if (digits[kept] >= '5') {
    int i = kept - 1;
    while (i >= 0 && figure[i] == '9') figure[i--] = '0';
    if (i < 0) {
      memmove(figure + 1, figure, (size_t)n++);
      figure[0] = '1';
    } else {
      ++figure[i];
    }
  }
  snprintf(figure + n, sizeof figure - (size_t)n, "e-3");
  const double rounded = strtod(figure, NULL);
  return x < 0 ? -rounded : rounded;
}

/* A sign position, the fewest digits up to 16 that read back, no zero before
   the point, one blank. */
static int valueText(double value, char* out) {
  char digits[40];
  snprintf(digits, sizeof digits, "%.15g", fabs(value));
  if (strtod(digits, NULL) != fabs(value)) snprintf(digits, sizeof digits, "%.16g", fabs(value));
  const char* shown = strncmp(digits, "0.", 2) == 0 ? digits + 1 : digits;
  return sprintf(out, "%c%s ", value < 0 ? '-' : ' ', shown);
}

static int command(char* out, const char* text) {
  const size_t length = strlen(text);
  memcpy(out, "\x13\xff\x01", 3);
  memcpy(out + 3, text, length);
  memcpy(out + 3 + length, "\r\x1e\x1e\x1e\x1e\x1e\x01\r\n", 9);
  return (int)(3 + length + 9);
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  char ask[64], out[512], text[128], value[48];
  snprintf(ask, sizeof ask, "INPUT,%s,RC", argv[1]);
  int length = command(out, ask);
  if (write(STDOUT_FILENO, out, (size_t)length) != length) return 1;
  char reply[256];
  while (read(STDIN_FILENO, reply, sizeof reply) > 0) {
    const double t = yieldSearch();
    const double currentYield = kCouponRatePercent * kMaturityValue / kMarketValue * 0.01;
    length = 0;
    valueText(round3(currentYield * 100), value);
    snprintf(text, sizeof text, "DISPLAY,CURYLD,=%s", value);
    length += command(out + length, text);
    valueText(round3(2 * t * 100), value);
    snprintf(text, sizeof text, "DISPLAY,MRATE,=%s", value);
    length += command(out + length, text);
    length += command(out + length, ask);
    if (write(STDOUT_FILENO, out, (size_t)length) != length) return 1;
  }
  return 0;
}
