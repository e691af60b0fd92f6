// The user subsystem's start state: no user, no RDAs, the stored options.
#pragma once

void ResetProfiles();
