// Runs the fuzz target over saved inputs with the ordinary compiler, so that every build
// checks the seed corpus and every saved reproducer, not only fuzzing runs with clang.
// Arguments are files or folders (read one level deep); the target aborts on a failed check.
//   calc_fuzz_replay fuzz/corpus fuzz/crashes

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << file << '\n';
        std::exit(2);
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::cout << "replay " << file.string() << std::endl;  // names the input before a crash
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char* argv[]) {
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file() && entry.path().filename() != ".gitkeep") {
                    Replay(entry.path());
                    ++replayed;
                }
            }
        } else {
            Replay(path);
            ++replayed;
        }
    }
    std::cout << replayed << " inputs replayed, all checks held\n";
    return replayed > 0 ? 0 : 1;
}
