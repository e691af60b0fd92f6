#include "user/user_file.h"

#include <string>

#include "common/record_file.h"
#include "common/save_failure.h"
#include "common/status.h"
#include "platform/files.h"
#include "user/energy_targets.h"
#include "user/rda_systems.h"

namespace {
// The old file stands whenever a rewrite did not finish; saying nothing would pass it for saved.
// Only a user.dbs that is not there at all goes unmentioned: it holds nobody to delete.
int ReportUserRewrite(RewriteStatus status) {
    if (status == RewriteStatus::SourceMissing && !FileExists(kUserFileName)) return kStatusFailed;
    return ReportRewrite(status, "user.dbs could not be read.");
}

void TakeUser(std::string_view record) { DecodeUser(RecordArray<kUserRecordSize>(record), gUser); }
}  // namespace

int SaveUser() {
    // A new user must not inherit a table left behind by a deleted user of the same name.
    if (!kUserFile.find(gUser.name) && DropOrphanedPersonalRdas(gUser.name) != 0) {
        return kStatusFailed;
    }
    // Unset targets become the recommended intake for the first user too: kept at -1 they would
    // stand as the target in the plan editors, the reports and the weight graph.
    const UserRecord before = gUser;
    if (gUser.targetIntake == -1) {
        gUser.targetIntake = RecommendedIntake();
        gUser.targetExpenditure = gUser.targetIntake;
    }
    const UserRecordBytes current = EncodeUser(gUser);
    const RewriteStatus status = kUserFile.replaceOrAppend(StoredUserName(current), RecordView(current));
    if (status != RewriteStatus::Done) gUser = before;
    return ReportUserRewrite(status);
}

int OpenUser(const char* name) {
    const std::string wanted(name);
    bool found = false;
    // The records pass through gUser up to the one wanted.
    kUserFile.forEach([&](std::string_view record) {
        TakeUser(record);
        found = kUserFormat.name(record) == wanted;
        return !found;
    });
    return found ? 0 : kStatusFailed;
}

int DeleteUser(const char* name) {
    // The name may be gUser's own, through which the records pass: afterwards it holds the last.
    const std::string doomed(name);
    kUserFile.forEach([](std::string_view record) {
        TakeUser(record);
        return true;
    });
    // The user goes first: a table left behind when the second rewrite fails or is cut short is
    // dropped before a new user of that name is stored, whereas a table gone first would take a
    // kept user's RDAs.
    if (ReportUserRewrite(kUserFile.removeByName(doomed)) != 0) {
        return kStatusFailed;
    }
    // The user is gone whether or not the table could follow (its failure is shown).
    DeletePersonalRdas(doomed.c_str());
    return 0;
}
