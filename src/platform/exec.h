// Starting a program from a command line (WinExec).
//
// The command line never reaches a shell. It is split at blanks into the program and its
// arguments; the program is a DOS path (dos.h) and is started directly, without waiting for it. A
// ".bat" file is a script for the command interpreter and runs as /bin/sh FILE ARGS..., each
// argument its own word, so no character of an argument (quotes, ';', '$', '`') is interpreted.
#pragma once

#include <string_view>

#include "platform/win_types.h"

// WinExec's answers below 32.
constexpr UINT kExecOutOfMemory = 8;
constexpr UINT kExecFileNotFound = 2;
constexpr UINT kExecPathNotFound = 3;
constexpr UINT kExecBadFormat = 11;
// The answer for a program that started.
constexpr UINT kExecStarted = 33;

// Answers kExecStarted when the program started, else one of the codes above. The show command is
// accepted for the callers' sake: programs started here have no window of ours to show.
UINT WinExec(std::string_view commandLine, UINT showCommand);
