// Moved to tests/kernel/report/printed_text.cpp; this path stays only for test
// builds written on other branches before the move, until they name the new one.
#include "tests/kernel/report/printed_text.cpp"
