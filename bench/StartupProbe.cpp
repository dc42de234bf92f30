// Kvintra as it starts, ending once its window is first on screen: the start-up benchmark's
// subject, beside BareWindow.
#include "QuitWhenExposed.h"
#include "ui/RunApplication.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
    return kvintra::qt::RunApplication(argc, argv,
                                       [](kvintra::qt::TForm1& form) { QuitWhenExposed(form); });
}
