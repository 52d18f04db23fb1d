#pragma once

#include "app/run.h"

// The whole program: the platform and the toolkit chosen at build time,
// then the application. `ended` is told the exit status once the program
// is over: before StartProgram returns where the toolkit's loop blocks,
// later where a host owns the loop. A desktop that cannot be reached is
// told through the platform.
void StartProgram(ProgramEnded ended);
// For the entry point of a toolkit whose loop blocks.
int RunProgram();
