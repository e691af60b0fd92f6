// Each user's own table in rdas.dbs.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "common/error_box.h"
#include "common/record_file.h"
#include "common/save_failure.h"
#include "common/status.h"
#include "platform/files.h"
#include "platform/windows.h"
#include "user/options.h"
#include "user/personal_rda_record.h"
#include "user/rda_systems.h"
#include "user/rdas.h"
#include "user/user_record.h"

namespace {
// Only LoadPersonalRdas makes the file.
constexpr RecordFile kPersonalRdaFile{kPersonalRdaFileName, kPersonalRdaFormat, MissingFile::Refused};

// The file is created empty when it is missing, so a first user simply has no table.
bool MakePersonalRdas() {
    if (kPersonalRdaFile.opens()) return true;
    if (std::FILE* created = OpenStream(kPersonalRdaFileName, "ab")) std::fclose(created);
    return kPersonalRdaFile.opens();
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
int ReportPersonalRdaRewrite(RewriteStatus status) { return ReportRewrite(status, "RDAS.DBS file not found"); }

std::optional<NutrientValues> FindPersonalRdas(std::string_view name) {
    const std::optional<std::string> record = kPersonalRdaFile.find(name);
    if (!record) return std::nullopt;
    return DecodePersonalRda(*record).values;
}
}  // namespace

int LoadPersonalRdas(HWND owner) {
    if (!MakePersonalRdas()) {
        ShowError("RDAS.DBS file not found");
        return kStatusFailed;
    }
    // Read aside: when the user has no table the default system replaces it, and if that cannot
    // be loaded either the table in use stays rather than another user's.
    if (const std::optional<NutrientValues> values = FindPersonalRdas(StoredName(gUser.name))) {
        gRdas = *values;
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
    // The user's record takes the place of the first with that name, or goes at the end.
    return ReportPersonalRdaRewrite(kPersonalRdaFile.replaceOrAppend(StoredName(gUser.name), EncodePersonalRda(mine)));
}

int DeletePersonalRdas(const char* name) {
    const RewriteStatus status = kPersonalRdaFile.removeByName(name);
    // No rdas.dbs means nobody has a table to delete.
    return status == RewriteStatus::SourceMissing && !FileExists(kPersonalRdaFileName)
               ? 0
               : ReportPersonalRdaRewrite(status);
}

int DropOrphanedPersonalRdas(const char* name) { return FindPersonalRdas(name) ? DeletePersonalRdas(name) : 0; }
