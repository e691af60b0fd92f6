/*
 * Turns gRecipe into the bytes of a recipe.dbs record and back. NextRecipe reads one record from
 * the file and checks its counts, name and notes; DecodeRecipe relies on those checks and tests
 * only the serves itself. EncodeRecipe writes the sections in the order DecodeRecipe takes them,
 * so a change to the layout must be made in both and in NextRecipe.
 */
#include "recipes/recipe_record.h"

#include <algorithm>
#include <cstring>

#include "common/little_endian.h"
#include "common/record_bytes.h"

namespace {
constexpr int kNameOffset = 0;
constexpr int kCountOffset = 20;
constexpr int kNotesLengthOffset = 22;
constexpr int kServesOffset = 24;
constexpr std::size_t kIngredientSize = kIngredientTextSize + kIngredientUnitsSize;

std::int16_t Get16(std::string_view record, int at) {
    return static_cast<std::int16_t>(ReadLittle16(reinterpret_cast<const unsigned char*>(record.data()) + at));
}

// A text field as written: the text, then zero bytes to the field's end.
template <std::size_t N>
void PutText(std::string& record, const char (&text)[N]) {
    const std::string_view stored = StoredText(text);
    record.append(stored);
    record.append(N - stored.size(), '\0');
}

// Copies N bytes whatever the field holds, so the field must be at least N long; the last byte
// becomes zero so that the text always ends.
template <std::size_t N>
void TakeText(std::string_view field, char (&text)[N]) {
    std::memcpy(text, field.data(), N);
    text[N - 1] = '\0';
}

RecordRead NextRecipe(std::FILE* file, std::string& bytes) {
    if (ReadFixedRecord(file, bytes, kRecipeHeadSize) != RecordRead::Whole) {
        // No bytes at all is the ordinary end of the file; a head begun but not finished is
        // damage.
        return bytes.empty() ? RecordRead::End : RecordRead::Unreadable;
    }
    const int count = Get16(bytes, kCountOffset);
    const int notesLength = Get16(bytes, kNotesLengthOffset);
    // Notes of 1023 bytes are the longest allowed, since DecodeRecipe puts a zero byte after them
    // in a 1024-byte array.
    if (count < 0 || count > kRecipeIngredients || notesLength < 0 || notesLength >= kRecipeNotesSize) {
        return RecordRead::Unreadable;
    }
    // Two ingredients and 10 bytes of notes make 2 * 40 + 10 = 90 bytes after the head, 116 in
    // all.
    const std::size_t body = kIngredientSize * static_cast<std::size_t>(count) + static_cast<std::size_t>(notesLength);
    bytes.resize(kRecipeHeadSize + body);
    const std::size_t got = std::fread(bytes.data() + kRecipeHeadSize, 1, body, file);
    bytes.resize(kRecipeHeadSize + got);
    if (got != body) return RecordRead::Unreadable;
    // Nothing marks where a record ends but its counts: a damaged count that still lies in range
    // takes in the next record's head, whose name's zero bytes no notes hold.
    const std::string_view name = std::string_view(bytes).substr(kNameOffset, kRecipeNameSize);
    const std::string_view notes = std::string_view(bytes).substr(bytes.size() - static_cast<std::size_t>(notesLength));
    // A zero byte must lie within the 20, so a name has 1 to 19 characters.
    const bool named = name.front() != '\0' && name.find('\0') != std::string_view::npos;
    return named && notes.find('\0') == std::string_view::npos ? RecordRead::Whole : RecordRead::Unreadable;
}

std::string NameOfRecipe(std::string_view record) { return std::string(StoredRecipeName(record)); }
}  // namespace

const RecordFormat kRecipeFormat{NextRecipe, NameOfRecipe, nullptr, true};

std::string_view StoredRecipeName(std::string_view record) {
    return StoredFieldText(record.substr(kNameOffset, kRecipeNameSize));
}

std::string EncodeRecipe() {
    gRecipe.notesLength = static_cast<std::int16_t>(StoredText(gRecipe.notes).size());
    gRecipe.ingredientCount = std::clamp<std::int16_t>(gRecipe.ingredientCount, 0, kRecipeIngredients);
    // The zeroed head supplies the padding after the name.
    unsigned char head[kRecipeHeadSize] = {};
    const std::string_view name = StoredText(gRecipe.name);
    std::memcpy(head + kNameOffset, name.data(), name.size());
    WriteLittle16(head + kCountOffset, static_cast<std::uint16_t>(gRecipe.ingredientCount));
    WriteLittle16(head + kNotesLengthOffset, static_cast<std::uint16_t>(gRecipe.notesLength));
    WriteLittle16(head + kServesOffset, static_cast<std::uint16_t>(gRecipe.serves));
    std::string record(reinterpret_cast<const char*>(head), kRecipeHeadSize);
    // All texts come before all units, so the two cannot share one loop.
    for (int i = 0; i < gRecipe.ingredientCount; ++i) PutText(record, gRecipe.ingredientText[i]);
    for (int i = 0; i < gRecipe.ingredientCount; ++i) PutText(record, gRecipe.units[i]);
    record.append(gRecipe.notes, static_cast<std::size_t>(gRecipe.notesLength));
    return record;
}

void DecodeRecipe(std::string_view record) {
    ClearRecipe();
    TakeText(record.substr(kNameOffset, kRecipeNameSize), gRecipe.name);
    // Both counts serve as lengths below without a check, so the record must be one that
    // NextRecipe would find whole.
    gRecipe.ingredientCount = Get16(record, kCountOffset);
    gRecipe.notesLength = Get16(record, kNotesLengthOffset);
    const std::int16_t serves = Get16(record, kServesOffset);
    // No field would take more or fewer; like a recipe saved without people, it has none to scale by.
    gRecipe.serves = serves >= 0 && serves <= kMostServes ? serves : std::int16_t{0};
    const int count = gRecipe.ingredientCount;
    std::string_view rest = record.substr(kRecipeHeadSize);
    // Each step drops the field just taken, so after both loops rest starts at the notes.
    for (int i = 0; i < count; ++i, rest.remove_prefix(kIngredientTextSize)) TakeText(rest, gRecipe.ingredientText[i]);
    for (int i = 0; i < count; ++i, rest.remove_prefix(kIngredientUnitsSize)) TakeText(rest, gRecipe.units[i]);
    std::memcpy(gRecipe.notes, rest.data(), static_cast<std::size_t>(gRecipe.notesLength));
    gRecipe.notes[gRecipe.notesLength] = '\0';
}

bool WriteRecipeRecord(std::FILE* file) {
    const std::string record = EncodeRecipe();
    return std::fwrite(record.data(), 1, record.size(), file) == record.size();
}
