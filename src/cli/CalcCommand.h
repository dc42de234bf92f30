#pragma once
// kvintra-calc, Kvintra's calculation from the command line, as a function of its arguments
// and streams, so that the program's main only supplies the system's part (the arguments in
// UTF-8, the user's decimal separator, the machine's cores):
//
//   kvintra-calc P1 … P14           the seventeen texts the window shows, one a line
//   kvintra-calc --batch [FILE]     a sheet's rows in (standard input without FILE or with
//                                   -), a line of tab-separated figures out for each, in order
//   --echo, --decimal SEP, --jobs N, -h/--help, --version, --
//
// Exit status: 0 when every coupon calculated, 1 when one did not, 2 for a usage error, a
// file that cannot be read or answers that cannot be written. Every message is in Swedish,
// as the rest of the program.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kvintra::cli {

struct System {
    std::string decimalSeparator;  // the user's regional setting, in UTF-8
    unsigned cores = 1;
};

int RunCalcCommand(const std::vector<std::string>& args, const System& system, std::istream& in,
                   std::ostream& out, std::ostream& err);

}  // namespace kvintra::cli
