/*
 * Holds the single allowance table that loading, editing and saving share.
 */
#include "user/rdas.h"

NutrientValues gRdas;

void ClearRdas() { gRdas.fill(0.0f); }
