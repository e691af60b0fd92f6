// Resources are found by name without regard to case.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/text_compare.h"

// The first resource of `list` called `name` in any case; nullptr when there is none.
template <class Resource>
const Resource* FindByName(const std::vector<Resource>& list, std::string_view name) {
    const auto found = std::find_if(
        list.begin(), list.end(), [name](const Resource& resource) { return EqualsIgnoringCase(resource.name, name); });
    return found == list.end() ? nullptr : &*found;
}
