#include "user/user_file.h"

#include <functional>
#include <string>

#include "common/save_failure.h"
#include "platform/files.h"
#include "platform/rewrite.h"
#include "platform/windows.h"
#include "user/energy_targets.h"
#include "user/rda_systems.h"
#include "user/user_record_bytes.h"

namespace {
// The old file stands whenever a rewrite did not finish; saying nothing would pass it for saved.
// Only a user.dbs that is not there at all goes unmentioned: it holds nobody to delete.
int ReportRewrite(RewriteStatus status) {
    if (status == RewriteStatus::Done) {
        return 0;
    }
    if (status == RewriteStatus::SourceMissing) {
        return FileExists(kUserFileName) ? ShowSaveFailure(status, "user.dbs could not be read.") : kStatusFailed;
    }
    return ShowSaveFailure(status);
}

// Reads the records of user.dbs, each through `each`, up to the first named `name`.
bool FindStoredUser(std::string_view name, const std::function<void(const UserRecordBytes&)>& each) {
    RecordStreamBuffer buffer;
    std::FILE* file = OpenStream(kUserFileName, "rb");
    if (file == nullptr) {
        return false;
    }
    buffer.attach(file);
    UserRecordBytes record;
    bool found = false;
    while (!found && ReadUserRecord(file, record)) {
        if (each) each(record);
        found = StoredUserName(record) == name;
    }
    std::fclose(file);
    return found;
}

// Every rewrite of user.dbs, with large buffers on both streams.
int RewriteUsers(bool createIfMissing, const std::function<bool(std::FILE* from, std::FILE* to)>& copy) {
    RecordStreamBuffer fromBuffer, toBuffer;
    RewriteStatus status = RewriteByCopy(kUserFileName, createIfMissing, [&](std::FILE* from, std::FILE* to) {
        fromBuffer.attach(from);
        toBuffer.attach(to);
        return copy(from, to);
    });
    return ReportRewrite(status);
}

// Every complete record but those named like gUser, which is written once in the first one's
// place or appended.
bool CopyReplacingCurrentUser(std::FILE* from, std::FILE* to, UserRecordBytes& record) {
    const UserRecordBytes current = EncodeUser(gUser);
    bool written = false;
    do {
        if (StoredUserName(record) != gUser.name) {
            if (!WriteUserRecord(to, record)) return false;
        } else if (!written) {
            if (!WriteUserRecord(to, current)) return false;
            written = true;
        }
    } while (ReadUserRecord(from, record));
    return written || WriteUserRecord(to, current);
}
}  // namespace

int SaveUser() {
    // A new user must not inherit a table left behind by a deleted user of the same name.
    if (!FindStoredUser(gUser.name, {}) && DropOrphanedPersonalRdas(gUser.name) != 0) {
        return kStatusFailed;
    }
    return RewriteUsers(true, [](std::FILE* from, std::FILE* to) {
        // Unset targets become the recommended intake for the first user too: kept at -1 they
        // would stand as the target in the plan editors, the reports and the weight graph.
        if (gUser.targetIntake == -1) {
            gUser.targetIntake = RecommendedIntake();
            gUser.targetExpenditure = gUser.targetIntake;
        }
        UserRecordBytes record;
        // A missing file, or one without a single whole record, starts anew with gUser alone.
        if (!ReadUserRecord(from, record)) {
            return WriteUserRecord(to, EncodeUser(gUser));
        }
        return CopyReplacingCurrentUser(from, to, record);
    });
}

int OpenUser(const char* name) {
    const std::string wanted(name);
    const bool found = FindStoredUser(wanted, [](const UserRecordBytes& record) { DecodeUser(record, gUser); });
    return found ? 0 : kStatusFailed;
}

int DeleteUser(const char* name) {
    // The records pass through gUser, which may be where the name came from. The user goes first:
    // a table left behind when the second rewrite fails or is cut short is dropped before a new
    // user of that name is stored, whereas a table gone first would take a kept user's RDAs.
    const std::string doomed(name);
    int rewritten = RewriteUsers(false, [&doomed](std::FILE* from, std::FILE* to) {
        UserRecordBytes record;
        while (ReadUserRecord(from, record)) {
            DecodeUser(record, gUser);
            if (StoredUserName(record) != doomed && !WriteUserRecord(to, record)) return false;
        }
        return true;
    });
    if (rewritten != 0) {
        return kStatusFailed;
    }
    // The user is gone whether or not the table could follow (its failure is shown).
    DeletePersonalRdas(doomed.c_str());
    return 0;
}
