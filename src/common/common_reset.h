// The shared layer's start state: an empty report, nothing on view, no print job, no window yet.
#pragma once

void ResetCommon();
