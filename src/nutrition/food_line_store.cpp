#include "nutrition/food_line_store.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/text_helpers.h"
#include "nutrition/food_record.h"

namespace {
bool Put(std::FILE* to, std::string_view text) { return std::fwrite(text.data(), 1, text.size(), to) == text.size(); }

bool EndsLine(std::string_view text) { return !text.empty() && text.back() == '\n'; }

// The whole file, whatever bytes it holds: a copy must not lose any, a NUL included.
bool ReadAll(std::FILE* from, std::string& bytes) {
    char chunk[64 * 1024];
    for (std::size_t read; (read = std::fread(chunk, 1, sizeof chunk, from)) > 0;) bytes.append(chunk, read);
    return std::ferror(from) == 0;
}

// Copies every line, handing it to `keep` first; answers whether the last line copied ended its
// line, so that an appended line never runs on from an unfinished one.
template <typename Keep>
bool CopyLines(std::FILE* from, std::FILE* to, bool& lastEnded, Keep keep) {
    std::string bytes;
    if (!ReadAll(from, bytes)) return false;
    lastEnded = true;
    const std::string_view all(bytes);
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find('\n', start), all.size() - 1) + 1;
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
    return RewriteByCopy(fileName, true, [&](std::FILE* from, std::FILE* to) {
        bool replaced = false;
        bool lastEnded = true;
        if (!CopyLines(from, to, lastEnded, [&](std::string_view old) -> std::optional<std::string_view> {
                if (ParseFoodName(old) != name) return old;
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
    return RewriteByCopy(fileName, false, [&](std::FILE* from, std::FILE* to) {
        bool lastEnded = true;
        return CopyLines(from, to, lastEnded, [&](std::string_view old) -> std::optional<std::string_view> {
            if (ParseFoodName(old) == name) return std::nullopt;
            return old;
        });
    });
}
