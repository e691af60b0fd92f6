#include "resources/embedded_resources.h"

#include "platform/text_compare.h"

namespace {
// Plain ASCII: the scan runs over every script at each start, and the locale's tests cost more
// than parsing the scripts it finds.
bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether the script may hold what a program's start looks for: a menu or a picture. A word in a
// comment or a string counts too; that only parses the script sooner.
bool MayHoldMenusOrPictures(std::string_view script) {
    std::size_t at = 0;
    while (at < script.size()) {
        const std::size_t start = at;
        while (at < script.size() && IsWordChar(script[at])) ++at;
        const std::size_t length = at - start;
        if (length == 4 || length == 6) {
            const std::string_view word = script.substr(start, length);
            if (EqualsIgnoringCase(word, "MENU") || EqualsIgnoringCase(word, "BITMAP") ||
                EqualsIgnoringCase(word, "ICON")) {
                return true;
            }
        }
        if (length == 0) ++at;
    }
    return false;
}
}  // namespace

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
    const ResourceFiles files = EmbeddedFileTable(embedded);
    ResourceSet resources;
    std::vector<std::string_view> later;
    std::string ignored;
    for (const EmbeddedFile& script : embedded.scripts) {
        if (MayHoldMenusOrPictures(ScriptText(script))) {
            ParseResourceScript(ScriptText(script), files, resources, ignored);
        } else {
            later.push_back(ScriptText(script));
        }
    }
    if (!later.empty()) resources.deferred = std::make_shared<const DeferredScripts>(std::move(later));
    return resources;
}
