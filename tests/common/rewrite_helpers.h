// Shared pieces of the rewrite-by-copy tests: a database of text records and a copy step that
// keeps every record and appends one.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "common/rewrite.h"

inline std::string Records(int count, const std::string& tag = "R") {
    std::string text;
    for (int i = 0; i < count; ++i) text += tag + std::to_string(i) + "........................\n";
    return text;
}

inline bool CopyAll(std::FILE* from, std::FILE* to) {
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, from)) > 0) {
        if (std::fwrite(buffer, 1, got, to) != got) return false;
    }
    return true;
}

inline std::function<bool(std::FILE*, std::FILE*)> AppendRecord(const std::string& record) {
    return
        [record](std::FILE* from, std::FILE* to) { return CopyAll(from, to) && std::fputs(record.c_str(), to) >= 0; };
}
