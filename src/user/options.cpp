#include "user/options.h"

#include "common/little_endian.h"
#include "common/record_file.h"
#include "common/save_failure.h"
#include "platform/files.h"

Options gOptions;

namespace {
constexpr int kOptionsFileSize = 8;

bool IsDatabaseChoice(std::int16_t value) { return value == kDatabaseProfessional || value == kDatabasePersonal; }

// A range test, so the RDA system numbers must stay consecutive.
bool IsRdaSystem(std::int16_t value) { return value >= kRdaSystemNas && value <= kRdaSystemPersonal; }
}  // namespace

void LoadOptions() {
    gOptions = Options{};
    HFILE file = _lopen(kOptionsFileName, OF_READ);
    if (file == HFILE_ERROR) {
        return;
    }
    unsigned char bytes[kOptionsFileSize];
    long got = _lread(file, bytes, kOptionsFileSize);
    _lclose(file);
    if (got != kOptionsFileSize) {
        return;
    }
    float caloriesPerPound = ReadLittleFloat(bytes);
    auto database = static_cast<std::int16_t>(ReadLittle16(bytes + 4));
    auto rdaSystem = static_cast<std::int16_t>(ReadLittle16(bytes + 6));
    // Out-of-range choices would check no menu item and select no RDA line.
    if (!IsDatabaseChoice(database) || !IsRdaSystem(rdaSystem)) {
        return;
    }
    // Only what the options dialog takes; 0 or NaN would turn the
    // weight analyses into infinities.
    if (caloriesPerPound > kFewestCaloriesPerPound && caloriesPerPound < kMostCaloriesPerPound) {
        gOptions.caloriesPerPound = caloriesPerPound;
    }
    gOptions.database = database;
    gOptions.rdaSystem = rdaSystem;
    gOptions.defaultRdaSystem = rdaSystem;
    gOptions.defaultDatabase = database;
}

int SaveOptions() {
    gOptions.defaultRdaSystem = gOptions.rdaSystem;
    unsigned char bytes[kOptionsFileSize];
    WriteLittleFloat(bytes, gOptions.caloriesPerPound);
    WriteLittle16(bytes + 4, static_cast<std::uint16_t>(gOptions.database));
    WriteLittle16(bytes + 6, static_cast<std::uint16_t>(gOptions.rdaSystem));
    // Emptying the old file first would leave it empty, and the next run on other options, when
    // the write then fails.
    const RewriteStatus status =
        StoreWholeFile(kOptionsFileName, std::string_view(reinterpret_cast<const char*>(bytes), sizeof bytes));
    return status == RewriteStatus::Done ? 0 : ShowSaveFailure(status);
}
