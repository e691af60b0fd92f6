// The analysis subsystem's start state: no day totals, its graphs known to the report view and
// the plan report handed to the plan editors.
#pragma once

void ResetAnalysis();
