#ifndef KOBA_BENCH_LIBRARY_WORDS_H
#define KOBA_BENCH_LIBRARY_WORDS_H
/* The least a screen-library loader must do: read the library file and every
   file its "include" lines name, and split each into lines and words, with no
   checks. The count of words read, or -1 when a file cannot be read. */

#ifdef __cplusplus
extern "C" {
#endif

long libraryWords(const char* path);

#ifdef __cplusplus
}
#endif

#endif
