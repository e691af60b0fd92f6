/*
 * Reads CSV text into rows in one pass, character by character, with one flag for being inside
 * quotes. Each row remembers the line it started on, which RowPlace and the parser's own message
 * use to point at an error.
 */
#include "csv_file.h"

#include <fstream>
#include <sstream>

#include "input_error.h"

namespace fooddb {

namespace {

// A line holding only a pair of quotes also counts as blank.
bool IsBlank(const CsvRow& row) { return row.fields.size() == 1 && row.fields[0].empty(); }

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, const std::string& label) {
    std::vector<CsvRow> rows;
    CsvRow row{1, {""}};
    int line = 1;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Counted inside quotes too, so rows after a field that spans lines keep their right
        // numbers.
        if (c == '\n') ++line;
        if (quoted) {
            if (c != '"') {
                row.fields.back() += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                row.fields.back() += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"' && row.fields.back().empty()) {
            quoted = true;
        } else if (c == ',') {
            row.fields.emplace_back();
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            // The LF of a CR LF pair is skipped here, so it has to be counted here as well. A CR
            // on its own stays in the field.
            if (c == '\r') {
                ++i;
                ++line;
            }
            if (!IsBlank(row)) rows.push_back(std::move(row));
            row = CsvRow{line, {""}};
        } else {
            row.fields.back() += c;
        }
    }
    if (quoted) Refuse(label + " line " + std::to_string(row.line), "quoted field not closed");
    // Keeps a last row that has no line end.
    if (!IsBlank(row)) rows.push_back(std::move(row));
    return rows;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputError(path.string() + ": cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<CsvRow> ReadCsvFile(const std::filesystem::path& path) {
    return ParseCsv(ReadWholeFile(path), path.string());
}

std::string RowPlace(const std::filesystem::path& path, const CsvRow& row) {
    return path.string() + " line " + std::to_string(row.line);
}

}  // namespace fooddb
