// The scripts and pictures compiled into the planner.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/resource_checks.h"
#include "resources/quorvin_resources.h"

namespace {

TEST(CompiledResources, EveryScriptParses) { ExpectEveryScriptParses(QuorvinEmbeddedResources()); }

// Covers the deferred dialogs too, since the check parses the whole set for itself.
TEST(CompiledResources, EveryControlLiesInsideItsDialog) {
    ExpectEveryControlInsideItsDialog(QuorvinEmbeddedResources());
}

// The start parses the menus and pictures alone, and still finds every dialog: once, at the first look-up.
TEST(CompiledResources, TheStartDefersTheDialogsAndFindsEachOne) {
    // Parsed afresh instead of taken from QuorvinResources(), so no earlier look-up can have
    // triggered the parsing of the dialogs.
    const ResourceSet start = ParseEmbeddedResources(QuorvinEmbeddedResources());
    EXPECT_TRUE(start.dialogs.empty());
    ASSERT_NE(start.deferred, nullptr);
    EXPECT_NE(start.findMenu("MainMenu"), nullptr);
    EXPECT_NE(start.findBitmap("Quorvin"), nullptr);
    EXPECT_NE(start.findIcon("Quorvin"), nullptr);
    // A second set, parsed in full, serves as the list of names to look for and as the standard to
    // compare with.
    const ResourceSet whole = WholeResourceSet(QuorvinEmbeddedResources());
    // Guards the loop against passing on a nearly empty set, and makes the call of front() below
    // valid.
    ASSERT_GT(whole.dialogs.size(), 20u);
    // This look-up is the one that sets off the deferred parsing. Its pointer is kept to compare
    // with the answer to the same question after all the others.
    const DialogTemplate* first = start.findDialog(whole.dialogs.front().name);
    for (const DialogTemplate& dialog : whole.dialogs) {
        const DialogTemplate* found = start.findDialog(dialog.name);
        ASSERT_NE(found, nullptr) << dialog.name;
        EXPECT_EQ(found->items.size(), dialog.items.size()) << dialog.name;
        EXPECT_EQ(found->caption, dialog.caption) << dialog.name;
    }
    // An equal pointer also means that results handed out earlier stay usable while more dialogs
    // are looked up.
    EXPECT_EQ(start.findDialog(whole.dialogs.front().name), first) << "parsed once, not at each look-up";
    // A name that does not exist gives nullptr, also after the deferred scripts have been parsed.
    EXPECT_EQ(start.findDialog("NO_SUCH_DIALOG"), nullptr);
}

// The rows of a plan and the ingredients of a recipe are deleted in dialogs that look alike.
TEST(CompiledResources, TheThreeDeleteDialogsShareOneLayoutAndFont) {
    const ResourceSet& resources = QuorvinResources();
    // The meal dialog is the pattern; the other two are each compared with it, which makes all
    // three alike.
    const DialogTemplate* meal = resources.findDialog("DELETE_MEALROW");
    ASSERT_NE(meal, nullptr);
    for (const char* name : {"DELETE_EXERCISEROW", "DELETE_RECIPEROW"}) {
        const DialogTemplate* other = resources.findDialog(name);
        ASSERT_NE(other, nullptr) << name;
        // Comparing the numbers as one vector lets a failure print both sets in full.
        EXPECT_EQ(std::vector<int>({other->x, other->y, other->cx, other->cy, other->fontPointSize}),
                  std::vector<int>({meal->x, meal->y, meal->cx, meal->cy, meal->fontPointSize}))
            << name;
        EXPECT_EQ(other->fontFace, meal->fontFace) << name;
        // Has to stop the test on a mismatch, because the loop uses one index for both lists.
        ASSERT_EQ(other->items.size(), meal->items.size()) << name;
        for (std::size_t i = 0; i < meal->items.size(); ++i) {
            const DialogItemTemplate& mine = other->items[i];
            const DialogItemTemplate& theirs = meal->items[i];
            // The style is cast only because the braces of a vector of int do not take a DWORD;
            // equality is all that matters.
            EXPECT_EQ(
                std::vector<int>({mine.id, mine.x, mine.y, mine.cx, mine.cy, static_cast<int>(mine.style)}),
                std::vector<int>({theirs.id, theirs.x, theirs.y, theirs.cx, theirs.cy, static_cast<int>(theirs.style)}))
                << name << " control " << mine.id;
            EXPECT_EQ(mine.text, theirs.text) << name;
        }
    }
}

// One line of the menu with its popup level flattened away, so that the whole bar compares as a
// single list.
struct MenuRow {
    const char* popup;  // set on a popup's first row
    UINT id;            // 0: a separator
    const char* text;
    bool greyed;
};

// The menu bar, popup by popup, in order.
const MenuRow kMainMenu[] = {
    {"&User", 10, "&New", false},
    {nullptr, 11, "&Open", false},
    {nullptr, 0, "", false},
    {nullptr, 12, "Use &NAS RDAs", true},
    {nullptr, 13, "Use &US RDAs", true},
    {nullptr, 14, "Use &Canadian RDAs", true},
    {nullptr, 15, "Use &WHO RDAs", true},
    {nullptr, 16, "Use &Australian RDAs", true},
    {nullptr, 17, "Use &British RDAs", true},
    {nullptr, 18, "Use &PERSONAL RDAs", true},
    {nullptr, 0, "", false},
    {nullptr, 98, "&Set System Options", false},
    {nullptr, 0, "", false},
    {nullptr, 99, "&Exit", false},
    {"&Database", 43, "use Pro&fessional", false},
    {nullptr, 44, "use &Personal", false},
    {"&Exercise", 20, "&View List", true},
    {nullptr, 0, "", false},
    {nullptr, 19, "&Day's Exercise Plan", true},
    {nullptr, 0, "", false},
    {nullptr, 21, "&New Week's Exercise Plan", true},
    {nullptr, 22, "&Open Week's Exercise Plan", true},
    {"&Foods", 40, "&View Foods", false},
    {nullptr, 41, "&New Additional Food", false},
    {nullptr, 42, "&Open Additional Food", false},
    {nullptr, 0, "", false},
    {nullptr, 23, "&Day's Meal Plan", true},
    {nullptr, 0, "", false},
    {nullptr, 24, "N&ew Week's Meal Plan", true},
    {nullptr, 25, "O&pen Week's Meal Plan", true},
    {"&Recipes", 51, "&New", false},
    {nullptr, 50, "&Open", false},
    {"&Analysis", 27, "&Day's Meal Plan", true},
    {nullptr, 26, "&Week's Meal Plan", true},
    {nullptr, 28, "D&ay's Weight Goals", true},
    {nullptr, 29, "W&eek's Weight Goals", true},
    {"&Help", 60, "&INDEX", false},
    {nullptr, 61, "&Using Help", false},
    {nullptr, 0, "", false},
    {nullptr, 62, "&About Quorvin..", false},
};

// Walks the two-level menu into rows shaped like kMainMenu, then compares row by row. An added,
// missing or moved item shows up either in the count or at the first row that differs.
TEST(CompiledResources, MainMenuHoldsEveryPopupItemAndSeparatorInOrder) {
    const MenuTemplate* menu = QuorvinResources().findMenu("MainMenu");
    ASSERT_NE(menu, nullptr);
    std::vector<MenuRow> rows;
    for (const MenuItemTemplate& popup : menu->items) {
        // Exactly MF_POPUP: a greyed popup, or a plain command placed on the bar itself, fails
        // here.
        EXPECT_EQ(popup.flags, MF_POPUP) << popup.text;
        const char* popupText = popup.text.c_str();
        for (const MenuItemTemplate& item : popup.children) {
            // Clearing the two permitted flags must leave nothing, which also rules out a popup
            // nested inside a popup.
            EXPECT_EQ(item.flags & ~(MF_GRAYED | MF_SEPARATOR), 0u) << item.text;
            // The row borrows its texts from the menu's own strings, which is why both loops go by
            // reference; copies would leave the pointers dangling. A separator is given id 0 to
            // match the table.
            rows.push_back(
                {popupText, item.flags & MF_SEPARATOR ? 0 : item.id, item.text.c_str(), (item.flags & MF_GRAYED) != 0});
            // Only a popup's first row carries its name, as in the table. For &Database, row 43
            // has the name and row 44 has nullptr.
            popupText = nullptr;
        }
    }
    // Stops on a different count, as the loop below indexes both lists with i.
    ASSERT_EQ(rows.size(), std::size(kMainMenu));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(kMainMenu[i].text);
        // nullptr becomes an empty text on both sides, because a std::string cannot be made from a
        // null pointer.
        EXPECT_EQ(std::string(rows[i].popup ? rows[i].popup : ""), kMainMenu[i].popup ? kMainMenu[i].popup : "");
        EXPECT_EQ(rows[i].id, kMainMenu[i].id);
        EXPECT_EQ(std::string(rows[i].text), kMainMenu[i].text);
        EXPECT_EQ(rows[i].greyed, kMainMenu[i].greyed);
    }
}

TEST(CompiledResources, PrintingDialogHasItsCaptionAndCancelButton) {
    const DialogTemplate* dialog = QuorvinResources().findDialog("PrintDlgBox");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, "Now Printing...");
    // Id 2 is IDCANCEL, the command Windows dialogs also send for the Escape key.
    const DialogItemTemplate* cancel = FindItem(*dialog, 2);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text, "Cancel Printing");
    EXPECT_TRUE(IsPushButton(*cancel));
}

TEST(CompiledResources, TitlePictureAndIconHaveTheirSizesAndSixteenColours) {
    // Written in capitals here and as "Quorvin" in other tests: both spellings must find the
    // picture, so the look-up ignores case.
    const BitmapResource* title = QuorvinResources().findBitmap("QUORVIN");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->width, 274);
    EXPECT_EQ(title->height, 122);
    // Four bits a pixel is what gives sixteen colours.
    EXPECT_EQ(title->bitsPerPixel, 4);
    const BitmapResource* icon = QuorvinResources().findIcon("Quorvin");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 32);
    EXPECT_EQ(icon->height, 32);
    EXPECT_EQ(icon->bitsPerPixel, 4);
}

// Counts the pixels of exactly this colour from firstRow up to but not including endRow, so 16 and
// 60 cover 44 rows. The rows must lie within the picture, as the index is not checked.
int CountColour(const BitmapResource& picture, std::uint32_t colour, int firstRow, int endRow) {
    int count = 0;
    for (int y = firstRow; y < endRow; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Pixels are stored row after row from the top, and the comparison adds 1 or 0.
            count += picture.pixels[static_cast<std::size_t>(y * picture.width + x)] == colour;
        }
    }
    return count;
}

TEST(CompiledResources, TitlePictureHasTheNameOnTopAndTheNoticeBeneath) {
    const BitmapResource* title = QuorvinResources().findBitmap("Quorvin");
    ASSERT_NE(title, nullptr);
    constexpr std::uint32_t kNameGreen = 0x1E5631;
    constexpr std::uint32_t kNoticeGrey = 0x333333;
    // Rows 16 to 60 hold the name beside the apple; the notice sits near the bottom edge.
    EXPECT_GT(CountColour(*title, kNameGreen, 16, 60), 500);
    // Together with the next check this fixes which way up the picture is: upside down, the 122
    // rows would bring the notice from rows 90 to 121 into rows 0 to 31.
    EXPECT_EQ(CountColour(*title, kNoticeGrey, 0, 90), 0);
    EXPECT_GT(CountColour(*title, kNoticeGrey, 90, title->height), 100);
}

}  // namespace
