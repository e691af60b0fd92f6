/*
 * Remembers one record as it was last read or written, together with its file and name, and uses
 * that copy to notice changes at save time. A save under another name or file goes straight to the
 * store; otherwise the copy is the expected content, and a finished save becomes the next copy.
 */
#include "common/record_baseline.h"

#include "platform/windows.h"

void RecordBaseline::take(const RecordFile& file, std::string_view name) {
    fileName_ = file.fileName();
    name_ = std::string(name);
    record_ = file.find(name);
}

void RecordBaseline::set(const RecordFile& file, std::string_view name, std::string_view record) {
    fileName_ = file.fileName();
    name_ = std::string(name);
    record_ = std::string(record);
}

void RecordBaseline::clear() {
    name_.reset();
    record_.reset();
}

bool RecordBaseline::knows(const RecordFile& file, std::string_view name) const {
    // An empty name_ equals no name, not even "", so clear() can leave fileName_ as it is.
    return name_ == name && fileName_ == file.fileName();
}

RewriteStatus RecordBaseline::save(const RecordFile& file, std::string_view name, std::string_view record,
                                   LaterNamesakes later, HWND owner) {
    RewriteStatus status;
    if (!knows(file, name)) {
        status = file.replaceOrAppend(name, record, later);
    } else {
        // Asked as the window came by the name, whatever the other windows did to it in between.
        const std::string question =
            std::string(name) + (record_ ? " was changed by another window since you opened it. Replace it?"
                                         : " was created by another window since you named it. Replace it?");
        while ((status = file.replaceOrAppendIfStill(name, record_, record, later)) ==
               RewriteStatus::ChangedMeanwhile) {
            if (MessageBox(owner, question, "Quorvin", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES) {
                return status;
            }
            // Read outside the rewrite's lock: a change that lands before the next try fails the
            // comparison and asks again.
            record_ = file.find(name);
        }
    }
    if (status == RewriteStatus::Done) set(file, name, record);
    return status;
}
