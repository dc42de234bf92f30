/*
 * Passes the command line to RunApplication, whose result becomes the exit code.
 */
#include "ui/RunApplication.h"

int main(int argc, char* argv[]) {
    return kvintra::qt::RunApplication(argc, argv);
}
