#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fooddb {

struct CsvRow {
    int line = 0;  // line of the file on which the row starts, from 1
    std::vector<std::string> fields;
};

// Comma-separated rows with optional double-quoted fields ("" inside quotes is one quote);
// LF or CR LF line ends; blank lines are skipped. label names the text in messages.
std::vector<CsvRow> ParseCsv(std::string_view text, const std::string& label);

std::string ReadWholeFile(const std::filesystem::path& path);
std::vector<CsvRow> ReadCsvFile(const std::filesystem::path& path);

// "file line N", the place of a row in messages.
std::string RowPlace(const std::filesystem::path& path, const CsvRow& row);

}  // namespace fooddb
