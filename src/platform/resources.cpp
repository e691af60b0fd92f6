/*
 * Finds a resource by name in the set's own lists and, only on a miss, in the deferred scripts,
 * all of which the first miss parses and keeps for later ones.
 */
#include "platform/resources.h"

#include "platform/resource_names.h"

namespace {
// `list` picks the vector to search in both sets; the answer points into that vector and lasts
// only while it is unchanged.
template <class Resource>
const Resource* FindParsed(const ResourceSet& set, std::vector<Resource> ResourceSet::*list, std::string_view name) {
    if (const Resource* found = FindByName(set.*list, name)) return found;
    return set.deferred ? FindByName(set.deferred->parsed().*list, name) : nullptr;
}
}  // namespace

const ResourceSet& DeferredScripts::parsed() const {
    // call_once makes look-ups from several threads wait for and share a single parse.
    std::call_once(once_, [this] {
        parsed_ = std::make_unique<ResourceSet>();
        std::string ignored;
        for (std::string_view script : scripts_) ParseResourceScript(script, {}, *parsed_, ignored);
    });
    return *parsed_;
}

const DialogTemplate* ResourceSet::findDialog(std::string_view name) const {
    return FindParsed(*this, &ResourceSet::dialogs, name);
}
const MenuTemplate* ResourceSet::findMenu(std::string_view name) const {
    return FindParsed(*this, &ResourceSet::menus, name);
}
const BitmapResource* ResourceSet::findBitmap(std::string_view name) const {
    return FindParsed(*this, &ResourceSet::bitmaps, name);
}
const BitmapResource* ResourceSet::findIcon(std::string_view name) const {
    return FindParsed(*this, &ResourceSet::icons, name);
}
