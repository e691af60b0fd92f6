// A database of named records, found, listed and rewritten the same way whatever its records hold.
// A rewrite copies every record it does not change byte for byte, and keeps whatever it cannot
// read as a record (a damaged or cut one, and all after it) unchanged at the end.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/rewrite.h"

enum class RecordRead {
    Whole,
    End,
    Unreadable,  // from here the file holds nothing the kind can take as a record
};

// How one stored kind lies in its file.
struct RecordFormat {
    // Reads the next record into `bytes`, as stored; after Unreadable `bytes` holds what was read.
    RecordRead (*next)(std::FILE* file, std::string& bytes);
    // The name the record is found by.
    std::string (*name)(std::string_view record);
    // What must come between the last record kept and one appended after it.
    std::string_view (*separator)(std::string_view last) = nullptr;
    // Whether a record ends only where its own counts say. Then the first unreadable byte may lie
    // inside a record a damaged count misled the reader about, and a record added to a damaged file
    // goes first, where it splits none. Such a kind has no separator.
    bool endsByItsCounts = false;
};

// The next `size` bytes: Whole, End at the end of the file, Unreadable for a part-record.
[[nodiscard]] RecordRead ReadFixedRecord(std::FILE* file, std::string& bytes, std::size_t size);

// Whether a save into a file that is not there creates it.
enum class MissingFile { Created, Refused };

// What a save does with records of the saved name beyond the first.
enum class LaterNamesakes { Dropped, Replaced };

class RecordFile {
public:
    constexpr RecordFile(const char* fileName, const RecordFormat& format, MissingFile missing = MissingFile::Created)
        : fileName_(fileName), format_(format), missing_(missing) {}

    const char* fileName() const { return fileName_; }

    // Every readable record in file order until `take` answers false; false when there is no file.
    bool forEach(const std::function<bool(std::string_view record)>& take) const;
    // Whether the file can be opened for reading.
    [[nodiscard]] bool opens() const;
    // Whether the file is there and every byte of it lies in a readable record.
    [[nodiscard]] bool readsToItsEnd() const;
    // The first record named `name`.
    [[nodiscard]] std::optional<std::string> find(std::string_view name) const;
    // `record` in place of the first record named `name`, or after the last readable record
    // (before the first, in a damaged file of a kind that ends by its counts).
    [[nodiscard]] RewriteStatus replaceOrAppend(std::string_view name, std::string_view record,
                                                LaterNamesakes later = LaterNamesakes::Dropped) const;
    // The same, but only while the first record named `name` is `expected` (none when nullopt), as
    // read under the rewrite's lock; otherwise nothing is written and the answer is ChangedMeanwhile.
    [[nodiscard]] RewriteStatus replaceOrAppendIfStill(std::string_view name,
                                                       const std::optional<std::string>& expected,
                                                       std::string_view record,
                                                       LaterNamesakes later = LaterNamesakes::Dropped) const;
    // Every record named `name` left out; a missing file stays missing (SourceMissing).
    [[nodiscard]] RewriteStatus removeByName(std::string_view name) const;

private:
    RewriteStatus store(std::string_view name, const std::optional<std::string>* expected, std::string_view record,
                        LaterNamesakes later) const;

    const char* fileName_;
    const RecordFormat& format_;
    MissingFile missing_;
};

// A file of one record, replaced whole through the scratch file; a missing file is created.
[[nodiscard]] RewriteStatus StoreWholeFile(const char* fileName, std::string_view bytes);
