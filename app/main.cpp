#include "app/start.h"

int main(int argc, char** argv)
{
    std::unique_ptr<fw::Backend> desktop = StartDesktop(argc, argv);
    if (!desktop)
        return 1;
    return RunApplication(*desktop, ExecutablePath(argv[0]));
}
