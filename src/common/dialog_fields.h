// Numbers and names typed into dialog fields.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/win_types.h"

// The leading number of the first `maxCharacters` characters of the field, 0 when there is none.
double ReadNumberField(HWND dialog, int id, int maxCharacters);

// A typed text as its record will keep it: with no control character, and in `room` bytes whole
// (most letters beyond ASCII take two), never cut. Otherwise says which ("A `what` cannot hold ...",
// "The `what` is too long: ...", Quorvin INPUT ERROR), puts the focus back in its field and answers
// true.
bool RefusedStoredText(HWND dialog, int field, std::string_view text, std::size_t room, std::string_view what);
// As RefusedStoredText for the lines of a notes field, whose line breaks are kept.
bool RefusedStoredNotes(HWND dialog, int field, std::string_view text, std::size_t room);

// A table cell's text as its record keeps it, in `size` bytes with the terminator: up to the first
// control or broken character, and never half a character. Cells are stored as the person moves
// through the table, with no moment to refuse them in words.
void GetCellText(HWND dialog, int field, char* cell, std::size_t size);
