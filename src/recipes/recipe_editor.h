// What the recipe editor keeps from one use to the next.
#pragma once

// The control of the previous command message; 0 when the program starts.
extern int gRecipeLastCommand;
// Set by a rescale, an Add or a Delete; cleared by the save Next and Previous make first.
extern bool gRecipeModified;
