// The additional foods subsystem's start state: no food open.
#pragma once

void ResetAddFoods();
