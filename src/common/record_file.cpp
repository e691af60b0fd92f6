#include "common/record_file.h"

#include <vector>

#include "platform/files.h"

namespace {
// A large stdio buffer, so that records travel a block per system call rather than 4 kB. It must
// outlive every stream it is attached to.
class RecordStreamBuffer {
public:
    void attach(std::FILE* stream) { std::setvbuf(stream, bytes_.data(), _IOFBF, bytes_.size()); }

private:
    std::vector<char> bytes_ = std::vector<char>(64 * 1024);
};

bool Put(std::FILE* to, std::string_view bytes) {
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), to) == bytes.size();
}

bool CopyRest(std::FILE* from, std::FILE* to) {
    char chunk[16 * 1024];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, from)) > 0;) {
        if (!Put(to, std::string_view(chunk, got))) return false;
    }
    return true;
}

// Reads the records in file order through `take` until it answers false: the last read, or none
// without a file.
std::optional<RecordRead> ReadRecords(const char* fileName, const RecordFormat& format,
                                      const std::function<bool(std::string_view record)>& take) {
    std::FILE* file = OpenStream(fileName, "rb");
    if (file == nullptr) return std::nullopt;
    RecordStreamBuffer buffer;
    buffer.attach(file);
    std::string record;
    RecordRead read;
    while ((read = format.next(file, record)) == RecordRead::Whole && take(record)) {
    }
    std::fclose(file);
    return read;
}

// What a rewrite writes for an old record: itself, another, or nothing.
using Edit = std::function<std::optional<std::string_view>(std::string_view record)>;

// Copies the file through `edit`, then `appended` (when not empty) after the last record written,
// or before the first where the kind ends by its counts and the file holds what could not be read,
// then that. Once either sets `*abandoned`, nothing is written.
RewriteStatus Rewrite(const char* fileName, const RecordFormat& format, bool createIfMissing, const Edit& edit,
                      const std::function<std::string_view()>& appended, const bool* abandoned = nullptr) {
    const auto stop = [&] { return abandoned != nullptr && *abandoned; };
    RecordStreamBuffer fromBuffer, toBuffer;
    return RewriteByCopy(fileName, createIfMissing, [&](std::FILE* from, std::FILE* to) {
        fromBuffer.attach(from);
        toBuffer.attach(to);
        std::string record, last;
        // Held back while where an added record goes is open.
        std::string kept;
        const auto keep = [&](std::string_view bytes) {
            if (!format.endsByItsCounts) return Put(to, bytes);
            kept.append(bytes);
            return true;
        };
        RecordRead read;
        while ((read = format.next(from, record)) == RecordRead::Whole) {
            const std::optional<std::string_view> written = edit(record);
            if (stop()) return false;
            if (!written) continue;
            if (!keep(*written)) return false;
            last.assign(*written);
        }
        const std::string_view extra = appended();
        if (stop()) return false;
        const bool damaged = read != RecordRead::End;
        if (format.endsByItsCounts && damaged && !extra.empty()) {
            if (!Put(to, extra) || !Put(to, kept)) return false;
        } else {
            if (format.endsByItsCounts && !Put(to, kept)) return false;
            if (!extra.empty()) {
                if (format.separator && !Put(to, format.separator(last))) return false;
                if (!Put(to, extra)) return false;
            }
        }
        return !damaged || (Put(to, record) && CopyRest(from, to));
    });
}
}  // namespace

RecordRead ReadFixedRecord(std::FILE* file, std::string& bytes, std::size_t size) {
    bytes.resize(size);
    const std::size_t got = std::fread(bytes.data(), 1, size, file);
    bytes.resize(got);
    if (got == size) return RecordRead::Whole;
    return got == 0 ? RecordRead::End : RecordRead::Unreadable;
}

bool RecordFile::forEach(const std::function<bool(std::string_view record)>& take) const {
    return ReadRecords(fileName_, format_, take).has_value();
}

bool RecordFile::opens() const {
    std::FILE* file = OpenStream(fileName_, "rb");
    if (file != nullptr) std::fclose(file);
    return file != nullptr;
}

bool RecordFile::readsToItsEnd() const {
    return ReadRecords(fileName_, format_, [](std::string_view) { return true; }) == RecordRead::End;
}

std::optional<std::string> RecordFile::find(std::string_view name) const {
    std::optional<std::string> found;
    forEach([&](std::string_view record) {
        if (format_.name(record) == name) found.emplace(record);
        return !found;
    });
    return found;
}

RewriteStatus RecordFile::replaceOrAppend(std::string_view name, std::string_view record, LaterNamesakes later) const {
    return store(name, nullptr, record, later);
}

RewriteStatus RecordFile::replaceOrAppendIfStill(std::string_view name, const std::optional<std::string>& expected,
                                                 std::string_view record, LaterNamesakes later) const {
    return store(name, &expected, record, later);
}

RewriteStatus RecordFile::store(std::string_view name, const std::optional<std::string>* expected,
                                std::string_view record, LaterNamesakes later) const {
    bool replaced = false;
    bool changed = false;
    const RewriteStatus status = Rewrite(
        fileName_, format_, missing_ == MissingFile::Created,
        [&](std::string_view old) -> std::optional<std::string_view> {
            if (format_.name(old) != name) return old;
            if (replaced && later == LaterNamesakes::Dropped) return std::nullopt;
            // The first namesake is the record every reader finds under the name.
            if (!replaced && expected != nullptr) changed = !*expected || **expected != old;
            replaced = true;
            return record;
        },
        [&] {
            // A record that is gone since the caller saw it was changed as much as one rewritten.
            if (!replaced && expected != nullptr) changed = expected->has_value();
            return replaced ? std::string_view() : record;
        },
        &changed);
    return changed ? RewriteStatus::ChangedMeanwhile : status;
}

RewriteStatus RecordFile::removeByName(std::string_view name) const {
    return Rewrite(
        fileName_, format_, false,
        [&](std::string_view old) -> std::optional<std::string_view> {
            if (format_.name(old) == name) return std::nullopt;
            return old;
        },
        [] { return std::string_view(); });
}

RewriteStatus StoreWholeFile(const char* fileName, std::string_view bytes) {
    return RewriteByCopy(fileName, true, [&](std::FILE*, std::FILE* to) { return Put(to, bytes); });
}
