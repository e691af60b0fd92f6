// The analysis subsystem's start state: no day totals, and its graphs known to the report view.
#pragma once

void ResetAnalysis();
