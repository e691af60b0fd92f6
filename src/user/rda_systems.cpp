#include "user/rda_systems.h"

#include <cstdio>
#include <string_view>

#include "common/status.h"
#include "common/text_helpers.h"
#include "platform/files.h"
#include "platform/windows.h"
#include "user/options.h"
#include "user/rda_lines.h"
#include "user/rdas.h"
#include "user/user_record.h"

namespace {
// A line is read 198 characters at a time, line end included; a longer line counts as two.
constexpr int kLinePieceSize = 198 + 1;

using LinePiece = char[kLinePieceSize];

// Reads lines 0 up to and including `line`; false when the file ends first.
bool ReadThroughLine(std::FILE* file, int line, LinePiece& text) {
    for (int number = 0; number <= line; ++number) {
        if (std::fgets(text, kLinePieceSize, file) == nullptr) return false;
    }
    return true;
}

// Adds the value fields after the label, each to its nutrient. Fields missing at the line end
// count as 0, as does text that is not a number.
void AddValueFields(std::string_view line, NutrientValues& table) {
    std::size_t comma = line.find(',');
    for (int field = 1; field <= kRdaValueFields; ++field) {
        std::string_view value;
        if (comma != std::string_view::npos) {
            std::size_t start = comma + 1;
            std::size_t end = line.find_first_of(",\r\n", start);
            value = line.substr(start, end == std::string_view::npos ? end : end - start);
            comma = end != std::string_view::npos && line[end] == ',' ? end : std::string_view::npos;
        }
        float& slot = table[RdaColumnMap[field]];
        slot = static_cast<float>(slot + LeadingNumber(value));
    }
}

bool AddLine(std::FILE* file, int line, NutrientValues& table) {
    std::rewind(file);
    LinePiece text;
    if (!ReadThroughLine(file, line, text)) return false;
    AddValueFields(text, table);
    return true;
}

std::string_view SystemName(int system) {
    switch (system) {
    case RdaNas: return "NAS (National Academy of Sciences) RDAs";
    case RdaUnitedStates: return "U.S. RDAs";
    case RdaCanadian: return "Canadian RDAs";
    case RdaWorldHealth: return "WHO (World Health Organization) RDAs";
    case RdaAustralian: return "Australian RDAs";
    case RdaBritish: return "British RDAs";
    default: return "Personal (user defined) RDAs";
    }
}
}  // namespace

int LoadRdaSystem(int system) {
    RdaLines lines = ChooseRdaLines(system, gUser.age, gUser.category);
    if (lines.base == kNoRdaLine) return 0;
    std::FILE* file = OpenStream(kRdaTableFileName, "rt");
    if (file == nullptr) {
        MessageBox(HWND(), "File not found error!", kRdaTableFileName, MB_TASKMODAL | MB_ICONEXCLAMATION);
        return kStatusFailed;
    }
    // Built aside: a file that ends before a line sought leaves the table in use as it was.
    NutrientValues table{};
    bool complete =
        AddLine(file, lines.base, table) && (lines.increment == kNoRdaLine || AddLine(file, lines.increment, table));
    std::fclose(file);
    if (!complete) {
        // Said, so that nobody takes the zero allowances that remain for real ones.
        MessageBox(HWND(), "RDAS.DAT is damaged: it holds no allowances for this user.", kRdaTableFileName,
                   MB_TASKMODAL | MB_ICONEXCLAMATION);
        return kStatusFailed;
    }
    gRdas = table;
    return 0;
}

std::string RdaSystemLine() {
    std::string line = "RDA SYSTEM: ";
    line += SystemName(gOptions.rdaSystem);
    return line;
}
