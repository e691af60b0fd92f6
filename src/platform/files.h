// File access relative to the working directory: by handle and by buffered stream.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

using HFILE = int;
constexpr HFILE HFILE_ERROR = -1;

// OpenFile / _lopen modes
constexpr unsigned OF_READ = 0x0000;
constexpr unsigned OF_WRITE = 0x0001;
constexpr unsigned OF_READWRITE = 0x0002;
constexpr unsigned OF_CREATE = 0x1000;
constexpr unsigned OF_EXIST = 0x4000;
constexpr unsigned OF_DELETE = 0x0200;

struct OFSTRUCT {
    std::string path;  // the name as opened
    int errorCode = 0;
};

// Answers HFILE_ERROR (-1) when the file is missing or cannot be opened.
HFILE OpenFile(const std::string& name, OFSTRUCT* info, unsigned mode);
HFILE _lopen(const std::string& name, unsigned mode);
HFILE _lcreat(const std::string& name, int attributes);
long _lread(HFILE file, void* buffer, long count);
long _lwrite(HFILE file, const void* buffer, long count);
constexpr int SEEK_FROM_START = 0;
constexpr int SEEK_FROM_CURRENT = 1;
constexpr int SEEK_FROM_END = 2;
long _llseek(HFILE file, long offset, int origin);
HFILE _lclose(HFILE file);

// A buffered stream on a handle: "rt", "wt", "rb", "wb" (text and binary are the same bytes here).
std::FILE* StreamOnHandle(HFILE file, const char* mode);
// A buffered stream by name; nullptr when it cannot be opened.
std::FILE* OpenStream(const std::string& name, const char* mode);

// Answer 0 on success, -1 on failure.
int RemoveFile(const std::string& name);
int RenameFile(const std::string& from, const std::string& to);
// Length in bytes, -1 when missing.
long FileLength(const std::string& name);
bool FileExists(const std::string& name);

// A file's length (-1 when missing) and the time it was last written, in nanoseconds.
struct FileStamp {
    long long size = -1;
    long long modified = 0;
};
FileStamp FileStampOf(const std::string& name);
