/*
 * Keeps the planner's parsed resources in one static set for all callers.
 */
#include "resources/quorvin_resources.h"

const ResourceSet& QuorvinResources() {
    static const ResourceSet resources = ParseEmbeddedResources(QuorvinEmbeddedResources());
    return resources;
}
