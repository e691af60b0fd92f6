#include "nutrition/food_line_reader.h"

#include <cstring>

std::optional<std::string_view> FoodLineReader::next() {
    if (std::fgets(buffer_, sizeof buffer_, file_) == nullptr) {
        return std::nullopt;
    }
    return std::string_view(buffer_, std::strlen(buffer_));
}

std::optional<long> SkipToNextLine(std::FILE* file) {
    long count = 0;
    for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
        ++count;
        if (c == '\n') {
            return count;
        }
    }
    return std::nullopt;
}
