#include "recipes/recipe_record.h"

#include <algorithm>
#include <cstring>

#include "common/little_endian.h"

namespace {
constexpr int kNameOffset = 0;
constexpr int kCountOffset = 20;
constexpr int kNotesLengthOffset = 22;
constexpr int kServesOffset = 24;

bool ReadExactly(std::FILE* file, void* buffer, std::size_t size) { return std::fread(buffer, 1, size, file) == size; }

bool WriteExactly(std::FILE* file, const void* buffer, std::size_t size) {
    return std::fwrite(buffer, 1, size, file) == size;
}

// A text field as written: the text, then zero bytes to the field's end.
template <std::size_t N>
bool WriteText(std::FILE* file, const char (&text)[N]) {
    char field[N] = {};
    std::memcpy(field, text, strnlen(text, N - 1));
    return WriteExactly(file, field, N);
}

template <std::size_t N>
bool ReadText(std::FILE* file, char (&text)[N]) {
    const bool read = ReadExactly(file, text, N);
    text[N - 1] = '\0';
    return read;
}
}  // namespace

std::string_view RecipeHead::name() const {
    const char* text = reinterpret_cast<const char*>(bytes + kNameOffset);
    return std::string_view(text, strnlen(text, kRecipeNameSize - 1));
}

bool ReadRecipeHead(std::FILE* file, RecipeHead& head) {
    if (!ReadExactly(file, head.bytes, kRecipeHeadSize)) return false;
    head.ingredientCount = static_cast<std::int16_t>(ReadLittle16(head.bytes + kCountOffset));
    head.notesLength = static_cast<std::int16_t>(ReadLittle16(head.bytes + kNotesLengthOffset));
    return head.ingredientCount >= 0 && head.ingredientCount <= kRecipeIngredients && head.notesLength >= 0 &&
           head.notesLength < kRecipeNotesSize;
}

bool CopyRecipeRecord(std::FILE* from, std::FILE* to, const RecipeHead& head) {
    char body[40 * kRecipeIngredients + kRecipeNotesSize];
    const auto size = static_cast<std::size_t>(head.bodySize());
    return ReadExactly(from, body, size) && WriteExactly(to, head.bytes, kRecipeHeadSize) &&
           WriteExactly(to, body, size);
}

bool SkipRecipeBody(std::FILE* file, const RecipeHead& head) {
    // A seek past the end succeeds; the read of the next head then finds the end.
    return std::fseek(file, head.bodySize(), SEEK_CUR) == 0;
}

bool WriteRecipeRecord(std::FILE* file) {
    gRecipe.notesLength = static_cast<std::int16_t>(strnlen(gRecipe.notes, kRecipeNotesSize - 1));
    gRecipe.ingredientCount = std::clamp<std::int16_t>(gRecipe.ingredientCount, 0, kRecipeIngredients);
    unsigned char head[kRecipeHeadSize] = {};
    std::memcpy(head + kNameOffset, gRecipe.name, strnlen(gRecipe.name, kRecipeNameSize - 1));
    WriteLittle16(head + kCountOffset, static_cast<std::uint16_t>(gRecipe.ingredientCount));
    WriteLittle16(head + kNotesLengthOffset, static_cast<std::uint16_t>(gRecipe.notesLength));
    WriteLittle16(head + kServesOffset, static_cast<std::uint16_t>(gRecipe.serves));
    if (!WriteExactly(file, head, kRecipeHeadSize)) return false;
    const int count = gRecipe.ingredientCount;
    for (int i = 0; i < count; ++i) {
        if (!WriteText(file, gRecipe.ingredientText[i])) return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!WriteText(file, gRecipe.units[i])) return false;
    }
    return WriteExactly(file, gRecipe.notes, static_cast<std::size_t>(gRecipe.notesLength));
}

bool ReadRecipeRecord(std::FILE* file) {
    ClearRecipe();
    RecipeHead head;
    if (!ReadRecipeHead(file, head)) return false;
    std::memcpy(gRecipe.name, head.bytes + kNameOffset, kRecipeNameSize);
    gRecipe.name[kRecipeNameSize - 1] = '\0';
    gRecipe.ingredientCount = head.ingredientCount;
    gRecipe.notesLength = head.notesLength;
    const auto serves = static_cast<std::int16_t>(ReadLittle16(head.bytes + kServesOffset));
    // No field would take more or fewer; like a recipe saved without people, it has none to scale by.
    gRecipe.serves = serves >= 0 && serves <= kMostServes ? serves : std::int16_t{0};
    bool whole = true;
    for (int i = 0; i < head.ingredientCount && whole; ++i) whole = ReadText(file, gRecipe.ingredientText[i]);
    for (int i = 0; i < head.ingredientCount && whole; ++i) whole = ReadText(file, gRecipe.units[i]);
    whole = whole && ReadExactly(file, gRecipe.notes, static_cast<std::size_t>(head.notesLength));
    gRecipe.notes[head.notesLength] = '\0';
    return whole;
}
