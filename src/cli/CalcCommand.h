#pragma once
// kvintra-calc, Kvintra's calculation from the command line, as a function of its arguments
// and streams, so that the program's main only supplies the system's part (the arguments in
// UTF-8, the user's decimal separator, the machine's cores):
//
//   kvintra-calc P1 … P14           the seventeen texts the window shows, one a line
//   kvintra-calc --batch [FILE]     a coupon a line in (standard input without FILE), a line
//                                   of tab-separated texts out for each, in order
//   --decimal SEP, --jobs N, --help, --version
//
// Exit status: 0 when every coupon calculated, 1 when one did not, 2 for a usage error or a
// file that cannot be read. Every message is in Swedish, as the rest of the program.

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
