/*
 * Cuts food files into line pieces, from bytes in memory or from a stream. Pieces from bytes are
 * views into them, while a stream's piece lies in buffer_ and lasts only until the next read.
 */
#include "nutrition/food_line_reader.h"

#include <algorithm>
#include <cstring>

std::optional<std::string_view> FoodLineReader::nextUncut() {
    if (file_ != nullptr) {
        if (std::fgets(buffer_, sizeof buffer_, file_) == nullptr) return std::nullopt;
        return std::string_view(buffer_, std::strlen(buffer_));
    }
    if (position_ >= bytes_.size()) {
        return std::nullopt;
    }
    const char* start = bytes_.data() + position_;
    // With 300 bytes left and no line feed in the first 298, this piece is 298 long and the next
    // call gives the other 2.
    std::size_t length = std::min<std::size_t>(bytes_.size() - position_, kFoodLineMax);
    if (const void* lineFeed = std::memchr(start, '\n', length)) {
        length = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - start) + 1;
    }
    position_ += length;
    return std::string_view(start, length);
}

std::optional<std::string_view> FoodLineReader::next() {
    std::optional<std::string_view> piece = nextUncut();
    return piece ? std::optional(CutAtNul(*piece)) : std::nullopt;
}

std::string_view CutAtNul(std::string_view piece) {
    const void* nul = std::memchr(piece.data(), '\0', piece.size());
    return nul ? piece.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - piece.data())) : piece;
}

std::optional<std::size_t> SkipToNextLine(std::string_view bytes, std::size_t from) {
    if (from >= bytes.size()) {
        return std::nullopt;
    }
    const void* lineFeed = std::memchr(bytes.data() + from, '\n', bytes.size() - from);
    if (lineFeed == nullptr) {
        return std::nullopt;
    }
    // The count is relative to from: in "ab\ncd" with from 1 the line feed is at 2, the answer is
    // 2, and the next line starts at 1 + 2 = 3.
    return static_cast<std::size_t>(static_cast<const char*>(lineFeed) - (bytes.data() + from)) + 1;
}
