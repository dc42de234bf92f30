// kvintra-calc: the system's part (the arguments in UTF-8, the user's decimal separator, the
// machine's cores); the rest is RunCalcCommand's.

#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "cli/CalcCommand.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "win32/Regional.h"
#include "win32/Utf16.h"

using kvintra::win32::RegionalSeparator;  // as the window reads it

int wmain(int argc, wchar_t* argv[]) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(kvintra::win32::Narrow(argv[i]));
    SetConsoleOutputCP(CP_UTF8);  // the figures' separator may be any character
    // A sheet's bytes as they are: in text mode a Ctrl-Z byte would end the input.
    _setmode(_fileno(stdin), _O_BINARY);
#else
#include <clocale>

#include "calc/Types.h"

namespace {

// The separator of the user's locale (LC_NUMERIC), as the window reads it.
std::string RegionalSeparator() {
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    return point && *point ? point : kvintra::kFallbackSeparator;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
#endif
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const kvintra::cli::System system{RegionalSeparator(), std::thread::hardware_concurrency()};
    return kvintra::cli::RunCalcCommand(args, system, std::cin, std::cout, std::cerr);
}
