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
    return name_ == name && fileName_ == file.fileName();
}

bool RecordBaseline::allowsSave(const RecordFile& file, std::string_view name, HWND owner) const {
    if (!knows(file, name)) return true;
    const std::optional<std::string> stored = file.find(name);
    if (stored == record_) return true;
    const std::string question =
        std::string(name) + (record_ ? " was changed by another window since you opened it. Replace it?"
                                     : " was created by another window since you named it. Replace it?");
    return MessageBox(owner, question, "Quorvin", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES;
}
