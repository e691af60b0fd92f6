// The installer's dialogs.
#pragma once

#include "platform/resources.h"
#include "resources/embedded_resources.h"

// Parsed from the embedded scripts on the first call.
const ResourceSet& InstallResources();

// The embedded scripts and files themselves.
const EmbeddedResources& InstallEmbeddedResources();
