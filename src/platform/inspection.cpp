/*
 * Keeps a table from name to printing function, built on first use; registering a name again
 * replaces its function, and lookup never adds an entry.
 */
#include "platform/inspection.h"

#include <map>

namespace {
std::map<std::string, Inspection>& Inspections() {
    static std::map<std::string, Inspection> table;
    return table;
}
}  // namespace

void RegisterInspection(const std::string& name, Inspection inspection) { Inspections()[name] = std::move(inspection); }

const Inspection* FindInspection(const std::string& name) {
    auto& table = Inspections();
    auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}
