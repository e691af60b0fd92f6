// The plans subsystem's start state: an empty week meal plan and the exercise list in
// alphabetical order.
#pragma once

void ResetPlans();
