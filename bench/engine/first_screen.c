/* The least a screen engine's start can cost: an ncurses program that draws
   the 25 lines of the file named by its argument, the main menu as koba
   first shows it, and waits for a key. The yardstick of koba's start to its
   first drawn screen. */

#include <curses.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  FILE* file = fopen(argv[1], "r");
  if (!file) return 2;
  char lines[25][128];
  int count = 0;
  while (count < 25 && fgets(lines[count], sizeof lines[count], file)) {
    lines[count][strcspn(lines[count], "\n")] = '\0';
    ++count;
  }
  fclose(file);
  initscr();
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  for (int row = 0; row < count; ++row) mvaddstr(row, 0, lines[row]);
  refresh();
  getch();
  endwin();
  return 0;
}
