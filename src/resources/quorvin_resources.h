// The planner's menu, dialogs, title picture and icon.
#pragma once

#include "platform/resources.h"
#include "resources/embedded_resources.h"

// Parsed from the embedded scripts on the first call.
const ResourceSet& QuorvinResources();

// The embedded scripts and files themselves.
const EmbeddedResources& QuorvinEmbeddedResources();
