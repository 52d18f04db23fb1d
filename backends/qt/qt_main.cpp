#include "app/start.h"

// The program takes no command line.
int main()
{
    return RunProgram();
}
