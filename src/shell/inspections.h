// The planner's tables as a scripted run prints them ("dump NAME").
#pragma once

void RegisterQuorvinInspections();
