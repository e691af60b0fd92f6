// The text of a weight analysis: the user's targets, a line a day and, for the week, the
// average, the totals and the verdict on the weight change goal.
#pragma once

#include "analysis/weight_totals.h"

// Rewrites gReport from the day totals and the period's sums.
void WriteWeightReport(WeightPeriod period, const WeightSums& sums);
