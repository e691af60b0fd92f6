/*
 * Finds, loads, saves and deletes the recipes of one file, with gRecipe as the record being loaded
 * or stored. A search reads a head and then skips its body, so the stream must stand at the start
 * of a record before each head is read. Saving and deleting copy the whole file through
 * RewriteRecipes, where a callback on each head decides whether that record is carried over.
 */
#include "recipes/recipe_file.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "common/error_box.h"
#include "common/save_failure.h"
#include "common/text_helpers.h"
#include "nutrition/food_files.h"
#include "nutrition/food_line_store.h"
#include "nutrition/food_record.h"
#include "platform/files.h"
#include "platform/rewrite.h"
#include "platform/win_types.h"
#include "platform/windows.h"
#include "recipes/recipe_record.h"
#include "recipes/recipe_table.h"

namespace {
constexpr std::size_t kCopyBufferSize = 64 * 1024;

int Failed(std::string_view message) {
    ShowError(message);
    return kStatusFailed;
}

// Copies every whole record, handing each head to `keep` first; a damaged rest is left behind.
template <typename Keep>
bool CopyRecipes(std::FILE* from, std::FILE* to, Keep keep) {
    RecipeHead head;
    while (ReadRecipeHead(from, head)) {
        // The callback runs before this record is copied, so it may write a replacement to the
        // same output and answer false, as SaveRecipe does; the old body is then skipped.
        if (keep(head)) {
            if (!CopyRecipeRecord(from, to, head)) return true;
        } else if (!SkipRecipeBody(from, head)) {
            return false;
        }
    }
    return true;
}
// Every rewrite of recipe.dbs. Records are small and many: large buffers spare a system call for
// each; they outlive the rewrite, which flushes the scratch file after the copy.
RewriteStatus RewriteRecipes(bool createIfMissing, const std::function<bool(std::FILE* from, std::FILE* to)>& copy) {
    std::vector<char> fromBuffer(kCopyBufferSize), toBuffer(kCopyBufferSize);
    return RewriteByCopy(kRecipeFileName, createIfMissing, [&](std::FILE* from, std::FILE* to) {
        // The buffers must be set before the first read or write on either stream, so this comes
        // ahead of the copy.
        std::setvbuf(from, fromBuffer.data(), _IOFBF, fromBuffer.size());
        std::setvbuf(to, toBuffer.data(), _IOFBF, toBuffer.size());
        return copy(from, to);
    });
}
}  // namespace

bool ForEachRecipeName(const std::function<bool(std::string_view name)>& take) {
    std::FILE* file = OpenStream(kRecipeFileName, "rb");
    if (file == nullptr) return false;
    RecipeHead head;
    while (ReadRecipeHead(file, head) && take(head.name()) && SkipRecipeBody(file, head)) {
    }
    std::fclose(file);
    return true;
}

int RecipeNameIsFree(std::string_view name) {
    std::string wanted(name);
    SanitiseField(wanted);
    wanted = UpperCase(wanted);
    bool free = true;
    ForEachRecipeName([&](std::string_view stored) {
        // Answering false at the first match ends the walk, so a later name cannot set the result
        // back to free. With no file the callback never runs and the name counts as free.
        free = UpperCase(stored) != wanted;
        return free;
    });
    return free ? 1 : 0;
}

int OpenRecipe(std::string_view name) {
    const std::string wanted(name);  // the name may be gRecipe's own
    std::FILE* file = OpenStream(kRecipeFileName, "rb");
    if (file == nullptr) return Failed("No recipes found on disk.");
    ClearRecipe();
    RecipeHead head;
    bool found = false;
    while (!found && ReadRecipeHead(file, head)) {
        // The case must match here, unlike in RecipeNameIsFree.
        if (head.name() == wanted) {
            // The head has already been read, so the stream goes back by its size and the full
            // record is read from its start.
            found = std::fseek(file, -kRecipeHeadSize, SEEK_CUR) == 0 && ReadRecipeRecord(file);
            break;
        }
        if (!SkipRecipeBody(file, head)) break;
    }
    std::fclose(file);
    // A read that fails partway may have filled some of gRecipe.
    if (!found) ClearRecipe();
    return found ? 0 : kStatusFailed;
}

int SaveRecipe() {
    SanitiseField(gRecipe.name);
    const std::string name(gRecipe.name);
    return ReportRewrite(RewriteRecipes(true,
                                        [&](std::FILE* from, std::FILE* to) {
                                            bool replaced = false;
                                            bool written = true;
                                            const bool copied = CopyRecipes(from, to, [&](const RecipeHead& head) {
                                                if (head.name() != name) return true;
                                                written = written && WriteRecipeRecord(to);
                                                replaced = true;
                                                return false;
                                            });
                                            // With A, B, C stored, saving B writes it between A
                                            // and C, while saving D finds no namesake and adds it
                                            // after C. The append is tried only when the copy
                                            // succeeded.
                                            return copied && written && (replaced || WriteRecipeRecord(to));
                                        }),
                         "Error opening RECIPE file.");
}

int DeleteRecipe(std::string name) {
    // The food line goes first: a recipe without its line is whole and saved again at will, a
    // line without its recipe could never be deleted.
    const RewriteStatus lineRemoved = RemoveFoodLines(kRecipeFoodFileName, UpperCase(name));
    if (lineRemoved != RewriteStatus::Done && lineRemoved != RewriteStatus::SourceMissing) {
        return ReportRewrite(lineRemoved, "");
    }
    const int removed = ReportRewrite(
        RewriteRecipes(false,
                       [&](std::FILE* from, std::FILE* to) {
                           return CopyRecipes(from, to, [&](const RecipeHead& head) { return head.name() != name; });
                       }),
        "Error opening recipe database.");
    ClearRecipe();
    return removed;
}
