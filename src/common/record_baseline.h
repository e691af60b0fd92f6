// What this window last read or wrote of one named record, so that a save can tell whether another
// window (another instance in the same folder) stored that name since, and ask before replacing it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/record_file.h"
#include "platform/win_types.h"

class RecordBaseline {
public:
    // The record of that name as the file holds it now (or that it holds none): when opening it,
    // or when a new name is accepted.
    void take(const RecordFile& file, std::string_view name);
    // The record as this window has just read or written it.
    void set(const RecordFile& file, std::string_view name, std::string_view record);
    void clear();

    // Stores `record` as `name` while the file holds what this window last saw of the name, as
    // checked under the rewrite's lock (a record deleted since counts as changed); without a
    // baseline of the name it is stored outright. Otherwise nothing is written and the person is
    // asked "NAME was changed by another window since you opened it. Replace it?" (for a record this
    // window opened) or "NAME was created by another window since you named it. Replace it?" (for a
    // new name): on Yes, what the file holds now is taken as seen and the save tried again; on No
    // the answer is ChangedMeanwhile. After Done, `record` is what this window saw.
    [[nodiscard]] RewriteStatus save(const RecordFile& file, std::string_view name, std::string_view record,
                                     LaterNamesakes later = LaterNamesakes::Dropped, HWND owner = HWND());

private:
    bool knows(const RecordFile& file, std::string_view name) const;

    std::string fileName_;
    std::optional<std::string> name_;
    std::optional<std::string> record_;
};
