#include "nutrition/food_line_store.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/text_helpers.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_record.h"

namespace {
bool Put(std::FILE* to, std::string_view text) { return std::fwrite(text.data(), 1, text.size(), to) == text.size(); }

// The name as every reader of the file sees it: they read a line only up to a NUL it holds.
std::string NameOf(std::string_view line) { return ParseFoodName(line.substr(0, line.find('\0'))); }

bool EndsLine(std::string_view text) { return !text.empty() && text.back() == '\n'; }

// The whole file, whatever bytes it holds: a copy must not lose any, a NUL included.
bool ReadAll(std::FILE* from, std::string& bytes) {
    char chunk[64 * 1024];
    for (std::size_t read; (read = std::fread(chunk, 1, sizeof chunk, from)) > 0;) bytes.append(chunk, read);
    return std::ferror(from) == 0;
}

// Copies every line as the readers see the lines, handing it to `keep` first; answers whether the
// last line copied ended its line, so that an appended line never runs on from an unfinished one.
template <typename Keep>
bool CopyLines(std::FILE* from, std::FILE* to, bool& lastEnded, Keep keep) {
    std::string bytes;
    if (!ReadAll(from, bytes)) return false;
    lastEnded = true;
    const std::string_view all(bytes);
    for (std::size_t start = 0; start < all.size();) {
        // A line as the readers take it: up to its line feed, but at most kFoodLineMax bytes.
        const std::size_t feed = all.find('\n', start);
        const std::size_t end = std::min({feed == std::string_view::npos ? all.size() : feed + 1,
                                          start + static_cast<std::size_t>(kFoodLineMax), all.size()});
        std::optional<std::string_view> written = keep(all.substr(start, end - start));
        start = end;
        if (!written) continue;
        if (!Put(to, *written)) return false;
        lastEnded = EndsLine(*written);
    }
    return true;
}
}  // namespace

std::string StoredFoodValue(float value) {
    if (value > 99.0f || value == std::trunc(value)) return FormatText("%1.0f", value);
    if (value > 9.0f) return FormatText("%2.1f", value);
    return FormatText("%2.2f", value);
}

RewriteStatus StoreFoodLine(const char* fileName, std::string_view line) {
    const std::string name = ParseFoodName(line);
    NoteFoodFileWritten();
    return RewriteByCopy(fileName, true, [&](std::FILE* from, std::FILE* to) {
        bool replaced = false;
        bool lastEnded = true;
        if (!CopyLines(from, to, lastEnded, [&](std::string_view old) -> std::optional<std::string_view> {
                if (NameOf(old) != name) return old;
                replaced = true;
                return line;
            })) {
            return false;
        }
        if (replaced) return true;
        return (lastEnded || Put(to, "\r\n")) && Put(to, line);
    });
}

RewriteStatus RemoveFoodLines(const char* fileName, std::string_view name) {
    NoteFoodFileWritten();
    return RewriteByCopy(fileName, false, [&](std::FILE* from, std::FILE* to) {
        bool lastEnded = true;
        return CopyLines(from, to, lastEnded, [&](std::string_view old) -> std::optional<std::string_view> {
            if (NameOf(old) == name) return std::nullopt;
            return old;
        });
    });
}
