/*
 * Turns scripts and files held as bytes in the program into one ResourceSet. The files are first
 * copied into a table, then each script is parsed against that table into the same set, with
 * faults gathered as text.
 */
#include "resources/embedded_resources.h"

std::string_view ScriptText(const EmbeddedFile& script) {
    // The view shares the embedded bytes and has no terminating zero to rely on.
    return {reinterpret_cast<const char*>(script.bytes.data()), script.bytes.size()};
}

ResourceFiles EmbeddedFileTable(const EmbeddedResources& embedded) {
    ResourceFiles files;
    for (const EmbeddedFile& file : embedded.files) {
        files.emplace(std::string(file.name), std::vector<std::uint8_t>(file.bytes.begin(), file.bytes.end()));
    }
    return files;
}

bool BuildResourceSet(const EmbeddedResources& embedded, ResourceSet& out, std::string& errors) {
    const ResourceFiles files = EmbeddedFileTable(embedded);
    bool allParsed = true;
    for (const EmbeddedFile& script : embedded.scripts) {
        std::string error;
        if (!ParseResourceScript(ScriptText(script), files, out, error)) {
            errors += std::string(script.name) + ":" + error + "\n";
            allParsed = false;
        }
    }
    return allParsed;
}

ResourceSet ParseEmbeddedResources(const EmbeddedResources& embedded) {
    ResourceSet resources;
    // The fault texts are dropped here, and the caller gets whatever did parse.
    std::string ignored;
    BuildResourceSet(embedded, resources, ignored);
    return resources;
}
