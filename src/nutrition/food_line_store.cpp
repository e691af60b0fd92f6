#include "nutrition/food_line_store.h"

#include <cmath>

#include "common/text_helpers.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_record.h"

namespace {
// A line as every reader takes it: up to its line feed, but at most kFoodLineMax bytes, whatever
// bytes it holds (a NUL included: a copy must not lose any).
RecordRead NextFoodLine(std::FILE* file, std::string& bytes) {
    bytes.clear();
    for (int c; bytes.size() < static_cast<std::size_t>(kFoodLineMax) && (c = std::getc(file)) != EOF;) {
        bytes.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    return bytes.empty() ? RecordRead::End : RecordRead::Whole;
}

// The name as every reader of the file sees it: they read a line only up to a NUL it holds.
std::string NameOfFoodLine(std::string_view line) { return ParseFoodName(line.substr(0, line.find('\0'))); }

// An appended line never runs on from an unfinished one.
std::string_view LineBreakAfter(std::string_view last) {
    return last.empty() || last.back() == '\n' ? std::string_view() : std::string_view("\r\n");
}
}  // namespace

const RecordFormat kFoodLineFormat{NextFoodLine, NameOfFoodLine, LineBreakAfter};

std::string StoredFoodValue(float value) {
    if (value > 99.0f || value == std::trunc(value)) return FormatText("%1.0f", value);
    if (value > 9.0f) return FormatText("%2.1f", value);
    return FormatText("%2.2f", value);
}

RewriteStatus StoreFoodLine(const char* fileName, std::string_view line) {
    NoteFoodFileWritten();
    return RecordFile(fileName, kFoodLineFormat).replaceOrAppend(ParseFoodName(line), line, LaterNamesakes::Replaced);
}

RewriteStatus RemoveFoodLines(const char* fileName, std::string_view name) {
    NoteFoodFileWritten();
    return RecordFile(fileName, kFoodLineFormat).removeByName(name);
}
