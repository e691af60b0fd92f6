/*
 * A command line becomes a running child process in four steps: it is split into words, the first
 * word is translated from a DOS path to a host path, that path is checked to be a regular file,
 * and the file is spawned with the other words as its arguments. The first step that fails decides
 * the answer code, so the checks before the spawn must keep their order. The child is left to run
 * by itself, and a detached thread collects it.
 */
#include "platform/exec.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos.h"

extern char** environ;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> SplitAtBlanks(std::string_view line) {
    std::vector<std::string> words;
    auto at = line.begin();
    while (true) {
        at = std::find_if_not(at, line.end(), IsBlank);
        if (at == line.end()) {
            return words;
        }
        const auto end = std::find_if(at, line.end(), IsBlank);
        words.emplace_back(at, end);
        at = end;
    }
}

bool IsBatchFile(std::string_view path) {
    constexpr std::string_view kExtension = ".bat";
    // Only the characters of the path are lowered, so kExtension must stay in lower case. The size
    // test comes first because a path shorter than four characters has no position that far before
    // its end.
    return path.size() >= kExtension.size() &&
           std::equal(kExtension.begin(), kExtension.end(), path.end() - kExtension.size(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

UINT MissingProgramCode(const std::string& program) {
    // The program is already known to be missing here; its parent directory tells a missing file
    // (2) from a missing path (3).
    return IsDirectory(std::filesystem::path(program).parent_path().string()) ? kExecFileNotFound : kExecPathNotFound;
}

UINT SpawnFailureCode(int error) {
    switch (error) {
    case ENOENT: return kExecFileNotFound;
    case ENOTDIR: return kExecPathNotFound;
    case ENOMEM:
    case EAGAIN: return kExecOutOfMemory;
    // EACCES lands here too, so a file without execute permission answers 11.
    default: return kExecBadFormat;
    }
}

// Nobody waits for the program, so collect it when it ends rather than leave a zombie behind.
void ReapWhenDone(pid_t child) {
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

UINT WinExec(std::string_view commandLine, UINT /*showCommand*/) {
    const std::vector<std::string> words = SplitAtBlanks(commandLine);
    if (words.empty()) {
        return kExecFileNotFound;
    }
    const auto program = DosPathToHost(words.front());
    if (!program) {
        return kExecPathNotFound;
    }
    struct stat info {};
    if (stat(program->c_str(), &info) != 0) {
        return MissingProgramCode(*program);
    }
    if (!S_ISREG(info.st_mode)) {
        return kExecBadFormat;
    }

    const bool batch = IsBatchFile(*program);
    const std::string executable = batch ? "/bin/sh" : *program;
    std::vector<std::string> arguments =
        batch ? std::vector<std::string>{"sh", *program} : std::vector<std::string>{*program};
    arguments.insert(arguments.end(), words.begin() + 1, words.end());
    // These pointers lead into the strings of arguments, which must stay unchanged until the spawn
    // returns. For a batch file with the words a and b, argv is sh, the file, a, b and the closing
    // null.
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    pid_t child = 0;
    // posix_spawn returns the error number itself, so errno is not consulted.
    const int error = posix_spawn(&child, executable.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        return SpawnFailureCode(error);
    }
    ReapWhenDone(child);
    return kExecStarted;
}
