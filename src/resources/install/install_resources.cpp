/*
 * Parses the installer's resources once and hands out that same set afterwards.
 */
#include "resources/install_resources.h"

const ResourceSet& InstallResources() {
    static const ResourceSet resources = ParseEmbeddedResources(InstallEmbeddedResources());
    return resources;
}
