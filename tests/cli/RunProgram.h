#pragma once
// Runs a program as a user's shell would: its arguments, a text on its standard input, and
// what it writes to standard output and standard error, through files (under Wine a helper
// process keeps inherited pipes open); its exit status and peak memory.

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/ComputeFigures.h"

#ifdef _WIN32
#include <windows.h>
// (after windows.h)
#include <psapi.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kvintra::test {

struct Run {
    int status = -1;
    std::string out;  // line ends as "\n", whatever the system writes
    std::string err;
    std::size_t peakKilobytes = 0;  // 0 where the system does not say
};

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
#ifdef _WIN32
    // What the C library's text mode made of each "\n", undone; a CR of the program's own
    // (within an echoed cell) stays.
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') plain += text[i];
    }
    return plain;
#else
    return text;
#endif
}

// A program built here by its path; under Wine, by its Windows name.
inline std::string ProgramPath(std::string path) {
#ifdef _WIN32
    if (path.starts_with('/')) path = "Z:" + path;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
#endif
    return path;
}

// A new folder for a test's files, of this process's own: test programs run side by side
// (ctest -j) share the temporary folder, and a name by count alone would be another's too.
inline std::filesystem::path Scratch() {
#ifdef _WIN32
    const auto process = static_cast<unsigned long>(GetCurrentProcessId());
#else
    const auto process = static_cast<long>(getpid());
#endif
    static int made = 0;
    const auto scratch =
        std::filesystem::temp_directory_path() /
        ("kvintra-calc-test-" + std::to_string(process) + "-" + std::to_string(++made));
    std::filesystem::remove_all(scratch);  // left by an earlier process of the same number
    std::filesystem::create_directories(scratch);
    return scratch;
}

// Where the program's standard output goes: by default a file the test reads (Run::out);
// else the file or device `to`, left for the test, or a closed output, or (on Linux) a pipe
// whose reader has gone, with SIGPIPE ignored.
struct Output {
    enum Kind { Read, To, Closed, BrokenPipe } kind = Read;
    std::filesystem::path to = {};
};

// A device that is always full (under Wine, Linux's).
#ifdef _WIN32
inline const Output kFull{Output::To, "Z:\\dev\\full"};
#else
inline const Output kFull{Output::To, "/dev/full"};
#endif

// The program's standard input from the file `in`. `environment`: NAME=VALUE settings added
// to the program's environment. (On Linux the peak memory counts what the test program has
// in memory when it starts the program: a long input belongs in a file, not in a string.)
inline Run RunProgramOn(const std::filesystem::path& in, const std::string& program,
                        const std::vector<std::string>& args,
                        const std::vector<std::pair<std::string, std::string>>& environment = {},
                        const Output& output = {}) {
    const auto scratch = Scratch();
    const auto err = scratch / "err";
    const auto out = output.kind == Output::To ? output.to : scratch / "out";
    Run run;
#ifdef _WIN32
    const auto wide = [](const std::string& text) {
        const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
        std::wstring converted(static_cast<std::size_t>(size), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, converted.data(), size);
        converted.pop_back();
        return converted;
    };
    std::wstring command = L"\"" + wide(program) + L"\"";
    for (const std::string& arg : args) command += L" \"" + wide(arg) + L"\"";
    for (const auto& [name, value] : environment) {
        SetEnvironmentVariableW(wide(name).c_str(), wide(value).c_str());
    }
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const auto open = [&](const std::filesystem::path& file, bool write) {
        return CreateFileW(file.wstring().c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                           write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = open(in, false);
    startup.hStdOutput = output.kind == Output::Closed ? INVALID_HANDLE_VALUE : open(out, true);
    startup.hStdError = open(err, true);
    PROCESS_INFORMATION process{};
    if (CreateProcessW(wide(program).c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       nullptr, &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 0;
        GetExitCodeProcess(process.hProcess, &status);
        run.status = static_cast<int>(status);
        PROCESS_MEMORY_COUNTERS memory{};
        if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory)) {
            run.peakKilobytes = memory.PeakWorkingSetSize / 1024;
        }
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    for (const HANDLE h : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        CloseHandle(h);
    }
    for (const auto& [name, value] : environment) {
        SetEnvironmentVariableW(wide(name).c_str(), nullptr);
    }
#else
    int pipeEnds[2] = {-1, -1};
    if (output.kind == Output::BrokenPipe && pipe(pipeEnds) == 0) close(pipeEnds[0]);
    const pid_t child = fork();
    if (child == 0) {
        dup2(open(in.c_str(), O_RDONLY), STDIN_FILENO);
        dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
        if (output.kind == Output::Closed) {
            close(STDOUT_FILENO);
        } else if (output.kind == Output::BrokenPipe) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            signal(SIGPIPE, SIG_IGN);  // ignored, it stays ignored in the program
        } else {
            dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
        }
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (pipeEnds[1] >= 0) close(pipeEnds[1]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKilobytes = static_cast<std::size_t>(usage.ru_maxrss);
#endif
    if (output.kind == Output::Read) run.out = ReadAll(out);
    run.err = ReadAll(err);
    std::filesystem::remove_all(scratch);
    return run;
}

// `input` on the program's standard input.
inline Run RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& input = {},
                      const std::vector<std::pair<std::string, std::string>>& environment = {},
                      const Output& output = {}) {
    const auto scratch = Scratch();
    std::ofstream(scratch / "in", std::ios::binary) << input;
    const Run run = RunProgramOn(scratch / "in", program, args, environment, output);
    std::filesystem::remove_all(scratch);
    return run;
}

// The line a batch answers for the window's seventeen texts: tab-separated, the mean as a
// bare number.
template <typename Texts>
std::string BatchLine(const Texts& texts) {
    std::string line;
    for (const auto& text : texts) {
        std::string_view shown = text;
        if (shown.starts_with(kMeanPrefix)) shown.remove_prefix(kMeanPrefix.size());
        line += (line.empty() ? "" : "\t") + std::string(shown);
    }
    return line;
}

}  // namespace kvintra::test
