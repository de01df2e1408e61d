/*
 * Counts the blank-separated words of a file and, by recursion, of the files its include lines
 * name. Each call takes its file in with one read and walks it line by line, adding the included
 * files' counts to its own. A file that cannot be read, at any depth, turns the whole result into
 * -1.
 */
#include "library_words.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

long libraryWords(const char* path) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status;
  if (fstat(fd, &status) != 0) {
    close(fd);
    return -1;
  }
  /* The extra byte keeps the request above zero for an empty file, where malloc(0) may return NULL
     and pass for a failure. */
  char* text = malloc((size_t)status.st_size + 1);
  ssize_t size = text ? read(fd, text, (size_t)status.st_size + 1) : -1;
  close(fd);
  if (size < 0) {
    free(text);
    return -1;
  }
  /* Included names are taken relative to this file's directory, slash kept: "a/B.LBR" gives a
     prefix of 2 bytes, a bare name gives 0. */
  const char* slash = strrchr(path, '/');
  const size_t directoryLength = slash ? (size_t)(slash - path + 1) : 0;
  long words = 0;
  for (char *line = text, *end = text + size; line < end;) {
    char* lineEnd = memchr(line, '\n', (size_t)(end - line));
    if (!lineEnd) lineEnd = end;
    const char* first = NULL;
    size_t firstLength = 0;
    int lineWords = 0;
    const char* include = NULL;
    size_t includeLength = 0;
    for (char* c = line; c < lineEnd;) {
      if (isBlank(*c)) {
        ++c;
        continue;
      }
      const char* word = c;
      while (c < lineEnd && !isBlank(*c)) ++c;
      if (lineWords == 0) {
        first = word;
        firstLength = (size_t)(c - word);
      } else if (lineWords == 1 && firstLength == 7 && memcmp(first, "include", 7) == 0) {
        include = word;
        includeLength = (size_t)(c - word);
      }
      ++lineWords;
    }
    words += lineWords;
    if (include) {
      char included[4096];
      if (directoryLength + includeLength < sizeof included) {
        memcpy(included, path, directoryLength);
        memcpy(included + directoryLength, include, includeLength);
        included[directoryLength + includeLength] = '\0';
        const long more = libraryWords(included);
        if (more < 0) {
          free(text);
          return -1;
        }
        words += more;
      }
    }
    line = lineEnd + 1;
  }
  free(text);
  return words;
}
