// The recipes subsystem's start state: an empty recipe.
#pragma once

void ResetRecipes();
