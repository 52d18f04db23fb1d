#pragma once

// Starts the runtime on the desktop, creates the main form, runs the message
// loop until the main window closes; the process's exit status.
int RunApplication(int argc, char** argv);
