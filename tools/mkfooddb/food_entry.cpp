/*
 * Derives a record's tag: professional IFCT becomes IFCA, while a tag not four characters long
 * passes unchanged.
 */
#include "food_entry.h"

namespace fooddb {

std::string SourceTag(const std::string& baseTag, bool professional) {
    std::string tag = baseTag;
    if (professional && tag.size() == 4) tag[3] = 'A';
    return tag;
}

}  // namespace fooddb
