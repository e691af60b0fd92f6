// Each user's own table in rdas.dbs.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "common/error_box.h"
#include "common/save_failure.h"
#include "platform/files.h"
#include "platform/rewrite.h"
#include "platform/windows.h"
#include "user/options.h"
#include "user/personal_rda_record.h"
#include "user/rda_systems.h"
#include "user/rdas.h"
#include "user/user_record.h"

namespace {
// The file is created empty when it is missing, so a first user simply has no table.
std::FILE* OpenPersonalRdas() {
    std::FILE* file = OpenStream(kPersonalRdaFileName, "rb");
    if (file != nullptr) return file;
    if (std::FILE* created = OpenStream(kPersonalRdaFileName, "ab")) std::fclose(created);
    return OpenStream(kPersonalRdaFileName, "rb");
}

bool FindPersonalRdas(std::FILE* file, std::string_view name, NutrientValues& values) {
    PersonalRdaRecord record;
    while (ReadPersonalRda(file, record)) {
        if (StoredName(record.name) == name) {
            values = record.values;
            return true;
        }
    }
    return false;
}

std::string_view DefaultingText(int system) {
    switch (system) {
    case RdaUnitedStates: return "U.S. RDAS";
    case RdaCanadian: return "Canadian RDAS";
    case RdaWorldHealth: return "W.H.O. RDAS";
    case RdaAustralian: return "Australian RDAS";
    case RdaBritish: return "British RDAS";
    default: return "N.A.S. RDAS";
    }
}

// Every way the scratch file can fail leaves rdas.dbs as it was.
int ReportRewrite(RewriteStatus status) {
    switch (status) {
    case RewriteStatus::Done: return 0;
    case RewriteStatus::SourceMissing: return ShowSaveFailure(status, "RDAS.DBS file not found");
    default: return ShowSaveFailure(status);
    }
}
}  // namespace

int LoadPersonalRdas(HWND owner) {
    std::FILE* file = OpenPersonalRdas();
    if (file == nullptr) {
        ShowError("RDAS.DBS file not found");
        return kStatusFailed;
    }
    // Read aside: when the user has no table the default system replaces it, and if that cannot
    // be loaded either the table in use stays rather than another user's.
    NutrientValues values;
    bool found = FindPersonalRdas(file, StoredName(gUser.name), values);
    std::fclose(file);
    if (found) {
        gRdas = values;
        return 0;
    }
    int system = gOptions.defaultRdaSystem == RdaPersonal ? int{RdaNas} : gOptions.defaultRdaSystem;
    if (owner) {
        std::string text = "Defaulting Personal RDAS to ";
        text += DefaultingText(system);
        MessageBox(owner, text, "NO PERSONAL RDAS SELECTED YET", MB_TASKMODAL | MB_ICONINFORMATION);
    }
    return LoadRdaSystem(system);
}

int SavePersonalRdas() {
    PersonalRdaRecord mine;
    std::copy(std::begin(gUser.name), std::end(gUser.name), mine.name);
    mine.values = gRdas;
    std::string_view name = StoredName(gUser.name);
    RewriteStatus status = RewriteByCopy(kPersonalRdaFileName, false, [&](std::FILE* from, std::FILE* to) {
        // The user's record takes the place of the first with that name, or goes at the end.
        bool written = false;
        PersonalRdaRecord record;
        while (ReadPersonalRda(from, record)) {
            if (StoredName(record.name) != name) {
                if (!WritePersonalRda(to, record)) return false;
            } else if (!written) {
                if (!WritePersonalRda(to, mine)) return false;
                written = true;
            }
        }
        return written || WritePersonalRda(to, mine);
    });
    return ReportRewrite(status);
}

int DeletePersonalRdas(const char* name) {
    std::string_view deleted = name;
    RewriteStatus status = RewriteByCopy(kPersonalRdaFileName, false, [&](std::FILE* from, std::FILE* to) {
        PersonalRdaRecord record;
        while (ReadPersonalRda(from, record)) {
            if (StoredName(record.name) != deleted && !WritePersonalRda(to, record)) return false;
        }
        return true;
    });
    // No rdas.dbs means nobody has a table to delete.
    return status == RewriteStatus::SourceMissing && !FileExists(kPersonalRdaFileName) ? 0 : ReportRewrite(status);
}

int DropOrphanedPersonalRdas(const char* name) {
    std::FILE* file = OpenStream(kPersonalRdaFileName, "rb");
    if (file == nullptr) return 0;
    NutrientValues unused;
    bool found = FindPersonalRdas(file, name, unused);
    std::fclose(file);
    return found ? DeletePersonalRdas(name) : 0;
}
