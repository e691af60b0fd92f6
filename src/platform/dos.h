// DOS services: the current drive and directory, change directory, make directory.
//
// This platform has no drive letters, so each drive is a directory:
// - drive X: is the directory named by the environment variable QUORVIN_DRIVE_X (X from A to Z, an
//   absolute path); C: is the user's home directory (HOME) when QUORVIN_DRIVE_C is not set. A drive
//   without a directory does not exist.
// - "X:\a\b" is <dir of X>/a/b; "\a\b" starts at the root of the current drive; "a\b" and "X:a\b"
//   start at the current directory of that drive (the root for any drive but the current one).
//   Backslashes and slashes both separate names; the letter may be in either case.
// - "." stays, ".." goes up one name, but never above the drive's directory: a path that would is
//   refused, so no path leaves its drive. Absolute host paths are not recognised ("/etc" is
//   "\etc" of the current drive).
// - The current drive is the drive whose directory holds the working directory (the longest such
//   directory when drives nest, the first letter when two drives share one), else C:. Its current directory is the working directory in DOS
//   form; when no drive holds the working directory, it is the root of C:.
// Changing into a directory of another drive makes that drive current (there is one working
// directory, not one per drive as on DOS).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The longest current directory DOS reports ("C:\" and the names), without the terminator.
constexpr int kDosDirectoryMax = 150;

// 0 for A:, 1 for B:, ...
int DosGetDrive();
// Copies the current directory ("C:\QUORVIN") and answers 0; answers -1 (and an empty buffer) when it
// does not fit in bufferSize - 1 characters or kDosDirectoryMax.
int DosGetCurrentDirectory(char* buffer, int bufferSize);
// Answer 0 on success, -1 on failure (refused path, missing directory). Making a directory makes one
// level only: its parent must exist.
int DosChangeDirectory(std::string_view path);
int DosMakeDirectory(std::string_view path);

// The host path of a DOS path (absolute), or nothing when the drive does not exist or the path is refused.
std::optional<std::string> DosPathToHost(std::string_view path);
