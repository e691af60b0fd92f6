// The nutrient report of the food in gFoodString: one line per nutrient for one serving, which
// also leaves the serving's amounts in gFoodValues for the nutrient graph.
#pragma once

// Heading flag 0 empties gReport and writes the heading first; any other value appends the 37
// nutrient lines only. A record without its serving size field shows a message and changes
// nothing: answers kStatusFailed then, else 0.
int NutrientsToBuffer(int headingFlag);
