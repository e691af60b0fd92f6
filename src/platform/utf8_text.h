// Text as a person counts it: UTF-8 characters (code points), never half of one. A byte that does
// not start or continue a valid sequence counts as a character of its own.
#pragma once

#include <cstddef>
#include <string_view>

std::size_t CharacterCount(std::string_view text);
// The longest start of `text` holding at most `characters` characters.
std::string_view FirstCharacters(std::string_view text, std::size_t characters);
// The longest start of `text` of at most `bytes` bytes that does not end inside a character.
std::string_view FitIntoBytes(std::string_view text, std::size_t bytes);
// Whether the text holds a control character: a tab, a line break, any other below a blank, or DEL.
bool HasControlCharacter(std::string_view text);
// Whether the text holds a byte beyond ASCII that is not part of a whole character: half of one, or
// a lead byte no character starts with.
bool HasBrokenCharacter(std::string_view text);
// The longest start of `text` with neither a control character nor a broken one.
std::string_view CleanStart(std::string_view text);
