// recipe.dbs and recifood.dbs agree again after a save or a delete was cut short between them.
#pragma once

// From the recipe records: a recipe without its food line, or whose line is not the one its
// ingredients give, gets that line; a line without a recipe goes. Where several recipes share a
// food name the line cannot be told whose, and stays. Nothing is rewritten when the two agree.
// Answers 0, or kStatusFailed once a failed rewrite has been shown. The files are read only when
// recipe.dbs is newer than recifood.dbs, as a save or a delete cut short between them leaves it.
int RepairRecipeFoods();
