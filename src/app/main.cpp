#include "ui/RunApplication.h"

int main(int argc, char* argv[]) {
    return kvintra::RunApplication(argc, argv);
}
