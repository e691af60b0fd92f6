/*
 * Feeds small resource scripts to ParseResourceScript and checks the templates or the error text
 * that come back. The early tests go through ParseGood and examine the parsed dialogs, menus and
 * pictures, with a table of cases for control statements. Faulty scripts mostly go through
 * ParseBad, where the exact message and line number count. The last group takes one script that
 * uses many constructs, cuts or mutates it, and demands either success or a well-formed fault with
 * nothing added to the set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "bmp_builder.h"
#include "platform/resources.h"

namespace {

// Parses into a fresh set. A failure is recorded with the parser's message but does not stop the
// caller, which still gets the set back; callers that index into it should assert its size first.
ResourceSet ParseGood(const std::string& script, const ResourceFiles& files = {}) {
    ResourceSet resources;
    std::string error;
    EXPECT_TRUE(ParseResourceScript(script, files, resources, error)) << error;
    return resources;
}

// The counterpart for faults: returns the error text for comparison. If the script parses after
// all, the script itself is printed.
std::string ParseBad(const std::string& script, const ResourceFiles& files = {}) {
    ResourceSet resources;
    std::string error;
    EXPECT_FALSE(ParseResourceScript(script, files, resources, error)) << script;
    return error;
}

// The parser adds both of these bits to every control in the tables below, even where the
// statement names no style.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

TEST(ResourceScriptDialog, ReadsTheHeaderStatements) {
    const ResourceSet resources = ParseGood(R"(// a dialog
Sample DIALOG 10, 20, 200, 100
STYLE WS_POPUP | WS_CAPTION | DS_MODALFRAME
CAPTION "A ""quoted"" caption"
FONT 8, "Sans Serif"
BEGIN
END
)");
    ASSERT_EQ(resources.dialogs.size(), 1u);
    const DialogTemplate& dialog = resources.dialogs[0];
    EXPECT_EQ(dialog.name, "Sample");
    EXPECT_EQ((std::vector<int>{dialog.x, dialog.y, dialog.cx, dialog.cy}), (std::vector<int>{10, 20, 200, 100}));
    // STYLE replaces the default style instead of adding to it: WS_SYSMENU, present when no STYLE
    // is given, is absent here. FONT contributes DS_SETFONT without being asked.
    EXPECT_EQ(dialog.style, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT);
    // Inside a script string a doubled quote stands for one quote character.
    EXPECT_EQ(dialog.caption, "A \"quoted\" caption");
    EXPECT_EQ(dialog.fontFace, "Sans Serif");
    EXPECT_EQ(dialog.fontPointSize, 8);
    EXPECT_TRUE(dialog.items.empty());
}

TEST(ResourceScriptDialog, WithoutStyleGetsAPopupWithBorderAndSystemMenu) {
    const ResourceSet resources = ParseGood("Plain DIALOG 0, 0, 50, 40\nCAPTION \"Plain\"\n{\n}\n");
    ASSERT_EQ(resources.dialogs.size(), 1u);
    // The first three bits are the default for a dialog without STYLE; WS_CAPTION is added because
    // the script has a CAPTION statement. Braces work in place of BEGIN and END.
    EXPECT_EQ(resources.dialogs[0].style, WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION);
    EXPECT_TRUE(resources.dialogs[0].fontFace.empty());
}

// One control statement and what it must become. The rectangle is not a field because every
// statement in the table uses 1, 2, 30, 40.
struct ControlCase {
    const char* statement;
    ControlKind kind;
    DWORD style;
    const char* text;
    int id;
};

class ResourceScriptControls : public testing::TestWithParam<ControlCase> {};

TEST_P(ResourceScriptControls, GetKindStyleTextAndPlace) {
    const ControlCase& c = GetParam();
    const ResourceSet resources =
        ParseGood(std::string("D DIALOG 0, 0, 100, 100\nBEGIN\n    ") + c.statement + "\nEND\n");
    ASSERT_EQ(resources.dialogs.size(), 1u);
    ASSERT_EQ(resources.dialogs[0].items.size(), 1u);
    const DialogItemTemplate& item = resources.dialogs[0].items[0];
    EXPECT_EQ(item.kind, c.kind);
    // Styles are compared for equality, so a stray bit fails as well as a missing one. On failure
    // both values are printed in hex.
    EXPECT_EQ(item.style, c.style) << std::hex << item.style << " wanted " << c.style;
    EXPECT_EQ(item.text, c.text);
    EXPECT_EQ(item.id, c.id);
    // The four numbers differ from one another, so swapped coordinates or sizes cannot go
    // unnoticed.
    EXPECT_EQ((std::vector<int>{item.x, item.y, item.cx, item.cy}), (std::vector<int>{1, 2, 30, 40}));
    EXPECT_EQ(item.line, 3);
}

// An optional style is merged into the statement's default, and NOT takes a bit out: EDITTEXT 202
// loses WS_BORDER and gains ES_MULTILINE. Button types are numbers, not independent bits, so a new
// type must replace the old one: BS_RADIOBUTTON (4) or-ed with BS_AUTORADIOBUTTON (9) would give
// 13, while the table wants 9. CONTROL starts from the child and visible bits alone, takes its
// style before the rectangle, and matches its class name in either case. The raw number 0x08000000
// equals WS_DISABLED.
INSTANTIATE_TEST_SUITE_P(
    Statements, ResourceScriptControls,
    testing::Values(
        ControlCase{R"(LTEXT "Name:", -1, 1, 2, 30, 40)", ControlKind::Static, kChild | SS_LEFT | WS_GROUP,
                    "Name:", -1},
        ControlCase{R"(RTEXT "Right", 5, 1, 2, 30, 40)", ControlKind::Static, kChild | SS_RIGHT | WS_GROUP, "Right", 5},
        ControlCase{R"(CTEXT "Mid", 6, 1, 2, 30, 40)", ControlKind::Static, kChild | SS_CENTER | WS_GROUP, "Mid", 6},
        ControlCase{"EDITTEXT 201, 1, 2, 30, 40", ControlKind::Edit,
                    kChild | ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, "", 201},
        ControlCase{"EDITTEXT 202, 1, 2, 30, 40, ES_MULTILINE | NOT WS_BORDER", ControlKind::Edit,
                    kChild | ES_MULTILINE | ES_AUTOHSCROLL | WS_TABSTOP, "", 202},
        ControlCase{"LISTBOX 301, 1, 2, 30, 40", ControlKind::ListBox, kChild | LBS_NOTIFY | WS_BORDER | WS_VSCROLL, "",
                    301},
        ControlCase{"LISTBOX 302, 1, 2, 30, 40, LBS_SORT | LBS_MULTIPLESEL", ControlKind::ListBox,
                    kChild | LBS_NOTIFY | LBS_SORT | LBS_MULTIPLESEL | WS_BORDER | WS_VSCROLL, "", 302},
        ControlCase{R"(PUSHBUTTON "&Save", 1, 1, 2, 30, 40)", ControlKind::Button, kChild | BS_PUSHBUTTON | WS_TABSTOP,
                    "&Save", 1},
        ControlCase{R"(PUSHBUTTON "Off", 3, 1, 2, 30, 40, NOT WS_TABSTOP | WS_DISABLED)", ControlKind::Button,
                    kChild | BS_PUSHBUTTON | WS_DISABLED, "Off", 3},
        ControlCase{R"(DEFPUSHBUTTON "OK", 1, 1, 2, 30, 40)", ControlKind::Button,
                    kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 1},
        ControlCase{R"(RADIOBUTTON "Alphabetical", 220, 1, 2, 30, 40)", ControlKind::Button,
                    kChild | BS_RADIOBUTTON | WS_TABSTOP, "Alphabetical", 220},
        ControlCase{R"(RADIOBUTTON "Auto", 221, 1, 2, 30, 40, BS_AUTORADIOBUTTON)", ControlKind::Button,
                    kChild | BS_AUTORADIOBUTTON | WS_TABSTOP, "Auto", 221},
        ControlCase{R"(CHECKBOX "Pregnant", 7, 1, 2, 30, 40)", ControlKind::Button, kChild | BS_CHECKBOX | WS_TABSTOP,
                    "Pregnant", 7},
        ControlCase{R"(GROUPBOX "Order", -1, 1, 2, 30, 40)", ControlKind::Button, kChild | BS_GROUPBOX, "Order", -1},
        ControlCase{"SCROLLBAR 400, 1, 2, 30, 40", ControlKind::ScrollBar, kChild | SBS_HORZ, "", 400},
        ControlCase{"SCROLLBAR 401, 1, 2, 30, 40, SBS_VERT", ControlKind::ScrollBar, kChild | SBS_VERT, "", 401},
        ControlCase{R"(CONTROL "C:\\QUORVIN", 200, "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP, 1, 2, 30, 40)",
                    ControlKind::Edit, kChild | WS_BORDER | WS_TABSTOP, "C:\\QUORVIN", 200},
        ControlCase{R"(CONTROL "Box", 8, "button", BS_AUTOCHECKBOX | 0x08000000, 1, 2, 30, 40)", ControlKind::Button,
                    kChild | BS_AUTOCHECKBOX | WS_DISABLED, "Box", 8},
        ControlCase{R"(CONTROL "", 9, "listbox", LBS_STANDARD, 1, 2, 30, 40)", ControlKind::ListBox,
                    kChild | LBS_STANDARD, "", 9},
        ControlCase{R"(CONTROL "", 10, "SCROLLBAR", SBS_VERT, 1, 2, 30, 40)", ControlKind::ScrollBar, kChild | SBS_VERT,
                    "", 10},
        ControlCase{R"(CONTROL "Tab\tbed", 11, "static", SS_CENTER, 1, 2, 30, 40)", ControlKind::Static,
                    kChild | SS_CENTER, "Tab\tbed", 11}));

TEST(ResourceScriptDialog, KeepsItemsInScriptOrderWithTheirLines) {
    const ResourceSet resources = ParseGood(R"(D DIALOG 0, 0, 100, 100
BEGIN
    LTEXT "one", -1, 0, 0, 10, 8
    /* a comment
       over two lines */ EDITTEXT 2, 0, 10, 10, 8
    PUSHBUTTON "three", 3, 0, 20, 10, 8 // trailing comment
END
)");
    ASSERT_EQ(resources.dialogs[0].items.size(), 3u);
    EXPECT_EQ(resources.dialogs[0].items[0].text, "one");
    EXPECT_EQ(resources.dialogs[0].items[1].id, 2);
    EXPECT_EQ(resources.dialogs[0].items[1].line, 5);
    EXPECT_EQ(resources.dialogs[0].items[2].line, 6);
}

// Covers nesting, both block styles and the state words. The states may come in a list, and the
// innermost item shows that the comma before one may be left out.
TEST(ResourceScriptMenu, ReadsPopupsItemsSeparatorsAndStates) {
    const ResourceSet resources = ParseGood(R"(Bar MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "&New\tCtrl+N", 10
        MENUITEM SEPARATOR
        MENUITEM "&Grey", 12, GRAYED
        MENUITEM "&Both", 13, CHECKED, GRAYED
        POPUP "&More", GRAYED
        {
            MENUITEM "Inner", 14 CHECKED
        }
    END
    MENUITEM "&Top", 99
END
)");
    ASSERT_EQ(resources.menus.size(), 1u);
    const MenuTemplate& menu = resources.menus[0];
    ASSERT_EQ(menu.items.size(), 2u);
    const MenuItemTemplate& file = menu.items[0];
    EXPECT_EQ(file.text, "&File");
    EXPECT_EQ(file.flags, MF_POPUP);
    ASSERT_EQ(file.children.size(), 5u);
    // The raw script holds a backslash and a t; the parser turns them into one tab character,
    // which is what this literal contains.
    EXPECT_EQ(file.children[0].text, "&New\tCtrl+N");
    EXPECT_EQ(file.children[0].id, 10u);
    EXPECT_EQ(file.children[0].flags, 0u);
    // A separator has neither text nor command number, so the flag alone marks it.
    EXPECT_EQ(file.children[1].flags, MF_SEPARATOR);
    EXPECT_TRUE(file.children[1].text.empty());
    EXPECT_EQ(file.children[2].flags, MF_GRAYED);
    EXPECT_EQ(file.children[3].flags, MF_GRAYED | MF_CHECKED);
    // A popup takes state words just as an item does, and they are added to MF_POPUP.
    EXPECT_EQ(file.children[4].flags, MF_POPUP | MF_GRAYED);
    ASSERT_EQ(file.children[4].children.size(), 1u);
    EXPECT_EQ(file.children[4].children[0].flags, MF_CHECKED);
    EXPECT_EQ(menu.items[1].text, "&Top");
    EXPECT_EQ(menu.items[1].id, 99u);
}

TEST(ResourceScript, KeywordsAndNamesIgnoreCase) {
    const ResourceSet resources = ParseGood(R"(User_Open dialog 0, 0, 10, 10
caption "c"
begin
    ltext "x", 1, 0, 0, 1, 1, WS_GROUP
end
MainMenu menu
begin
    menuitem "a", 1, grayed
end
)");
    ASSERT_NE(resources.findDialog("USER_OPEN"), nullptr);
    // The lookup ignores case, but the stored name keeps the spelling of the script.
    EXPECT_EQ(resources.findDialog("user_open")->name, "User_Open");
    // WS_GROUP is already part of the LTEXT default, so naming it again changes nothing.
    EXPECT_EQ(resources.findDialog("User_Open")->items[0].style, kChild | SS_LEFT | WS_GROUP);
    EXPECT_NE(resources.findMenu("MAINMENU"), nullptr);
    EXPECT_EQ(resources.findMenu("mainmenu")->items[0].flags, MF_GRAYED);
    // Names match whole, not by prefix, and each kind of resource is searched on its own: the
    // dialog's name finds no menu.
    EXPECT_EQ(resources.findDialog("User"), nullptr);
    EXPECT_EQ(resources.findMenu("User_Open"), nullptr);
}

TEST(ResourceScript, StyleNamesMustBeWrittenInUpperCase) {
    // Style names are C constants: a misspelt case is a fault, not a keyword.
    EXPECT_EQ(ParseBad("D DIALOG 0, 0, 1, 1\nSTYLE Ws_Popup\nBEGIN\nEND\n"), "2: unknown style 'Ws_Popup'");
}

TEST(ResourceScript, ReadsPicturesFromTheNamedFiles) {
    // Pictures come from this in-memory map, keyed by the quoted name in the script, so the test
    // needs no files on disk.
    const ResourceFiles files = {{"title.bmp", BmpBytes(SmallPicture(4))}, {"app.ico", IcoBytes(SmallPicture(4))}};
    // A bitmap and an icon may share the name Title, since names need to be unique only within one
    // kind.
    const ResourceSet resources = ParseGood("Title BITMAP \"title.bmp\"\nTitle ICON \"app.ico\"\n", files);
    ASSERT_NE(resources.findBitmap("TITLE"), nullptr);
    EXPECT_EQ(resources.findBitmap("TITLE")->name, "Title");
    EXPECT_EQ(resources.findBitmap("TITLE")->width, 3);
    // The picture is 3 wide and 2 high, one entry per pixel, hence 6.
    EXPECT_EQ(resources.findBitmap("TITLE")->pixels.size(), 6u);
    ASSERT_NE(resources.findIcon("title"), nullptr);
    EXPECT_EQ(resources.findIcon("title")->height, 2);
    // The resource name is the key for lookups; the stem of a file name finds nothing.
    EXPECT_EQ(resources.findBitmap("app"), nullptr);
}

// A faulty script with the complete message, line prefix included.
struct ErrorCase {
    const char* script;
    const char* error;
};

class ResourceScriptErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ResourceScriptErrors, AnswerFalseWithLineAndMessage) {
    // broken.bmp starts with the BMP signature but ends after five bytes, so checking the
    // signature alone would not reject it. good.bmp is a valid picture that serves as the wrong
    // format for an ICON statement.
    const ResourceFiles files = {{"broken.bmp", {'B', 'M', 1, 2, 3}}, {"good.bmp", BmpBytes(SmallPicture(8))}};
    EXPECT_EQ(ParseBad(GetParam().script, files), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ResourceScriptErrors,
    testing::Values(
        ErrorCase{"D DIALOG 0, 0, 1, 1\nBEGIN\n    LTXT \"a\", 1, 0, 0, 1, 1\nEND\n", "3: unknown keyword 'LTXT'"},
        ErrorCase{"Strings STRINGTABLE\nBEGIN\nEND\n", "1: unknown keyword 'STRINGTABLE'"},
        ErrorCase{"D DIALOG 0, 0, 1, 1\nMENU Bar\nBEGIN\nEND\n", "2: unknown keyword 'MENU'"},
        ErrorCase{"D DIALOG 0, 0, 1, 1\nBEGIN\n    LTEXT \"a\", 1, 0, 0, 1, 1\n",
                  "4: missing END of the block opened on line 2"},
        ErrorCase{"M MENU\nBEGIN\n  POPUP \"a\"\n  BEGIN\n    MENUITEM \"b\", 1\nEND\n",
                  "7: missing END of the block opened on line 2"},
        ErrorCase{"D DIALOG 0, 0, 1x, 1\nBEGIN\nEND\n", "1: bad number '1x'"},
        ErrorCase{"D DIALOG 0, 0, 0x, 1\nBEGIN\nEND\n", "1: bad number '0x'"},
        ErrorCase{"D DIALOG 0, 0, 0x100000000, 1\nBEGIN\nEND\n", "1: bad number '0x100000000'"},
        ErrorCase{"D DIALOG 0, 0, 4294967295, 1\nBEGIN\nEND\n", "1: number out of range: 4294967295"},
        ErrorCase{"D DIALOG 0, 0, 1\nBEGIN\nEND\n", "2: expected ',', found 'BEGIN'"},
        ErrorCase{"D DIALOG 0, 0, 1, 1\nBEGIN\n    EDITTEXT \"a\", 0, 0, 1, 1\nEND\n",
                  "3: expected a number (control number), found \"a\""},
        ErrorCase{"M MENU\nBEGIN\n    MENUITEM \"abc, 1\nEND\n", "3: unterminated string"},
        ErrorCase{"M MENU\nBEGIN\n    MENUITEM \"abc\\", "3: unterminated string"},
        ErrorCase{"D DIALOG 0, 0, 1, 1\nCAPTION \"C:\\QUORVIN\"\nBEGIN\nEND\n",
                  "2: unknown escape '\\Q' in string (write \\\\ for a backslash)"},
        ErrorCase{"/* never closed\n\nD DIALOG 0, 0, 1, 1\n", "1: unterminated comment"},
        ErrorCase{"#include \"windows.h\"\n", "1: unexpected character '#'"},
        ErrorCase{"Title BITMAP \"missing.bmp\"\n", "1: file \"missing.bmp\" is not among the resource files"},
        ErrorCase{"\n\nTitle ICON \"good.bmp\"\n", "3: file \"good.bmp\" is not a readable ICO"},
        ErrorCase{"Title BITMAP \"broken.bmp\"\n", "1: file \"broken.bmp\" is not a readable BMP"},
        ErrorCase{"Title BITMAP broken\n", "1: expected a quoted string (file name), found 'broken'"},
        ErrorCase{"D DIALOG 0, 0, 1, 1\nSTYLE WS_POPUP | WS_FANCY\nBEGIN\nEND\n", "2: unknown style 'WS_FANCY'"},
        ErrorCase{"D DIALOG 0, 0, 1, 1\nSTYLE WS_POPUP |\nBEGIN\nEND\n", "3: expected a style, found 'BEGIN'"},
        ErrorCase{"D DIALOG 0, 0, 1, 1\nBEGIN\n    CONTROL \"a\", 1, \"combobox\", 0, 0, 0, 1, 1\nEND\n",
                  "3: unknown control class \"combobox\""},
        ErrorCase{"A MENU\nBEGIN\nEND\na MENU\nBEGIN\nEND\n", "4: duplicate MENU name 'a'"},
        ErrorCase{"M MENU\nBEGIN\n    MENUITEM \"a\", 1, BOLD\nEND\n", "3: expected GRAYED or CHECKED, found 'BOLD'"},
        ErrorCase{"M MENU\nBEGIN\n    MENUITEM \"a\", -4\nEND\n", "3: a menu command number cannot be negative"},
        ErrorCase{"M MENU\nBEGIN\n    LTEXT \"a\", 1, 0, 0, 1, 1\nEND\n", "3: unknown keyword 'LTEXT'"},
        ErrorCase{"M MENU\nBEGIN\n    , \nEND\n", "3: expected POPUP, MENUITEM or END, found ','"},
        ErrorCase{"END\n", "1: expected a resource name, found 'END'"},
        ErrorCase{"D\n", "2: expected DIALOG, MENU, BITMAP or ICON, found the end of the script"},
        ErrorCase{"D DIALOG 0, 0, 1, 1\n", "2: expected BEGIN, found the end of the script"}));

TEST(ResourceScript, AFaultAddsNothingOfTheScript) {
    ResourceSet resources = ParseGood("Kept DIALOG 0, 0, 1, 1\nBEGIN\nEND\n");
    std::string error;
    EXPECT_FALSE(ParseResourceScript("Fresh MENU\nBEGIN\nEND\nOther DIALOG 0, 0, 1, 1\nBEGIN\n    BAD\nEND\n", {},
                                     resources, error));
    EXPECT_EQ(error, "6: unknown keyword 'BAD'");
    EXPECT_EQ(resources.dialogs.size(), 1u);
    EXPECT_TRUE(resources.menus.empty());
}

// A set can be filled by several scripts, so duplicates are looked for among the resources already
// there as well as within the new script, ignoring case.
TEST(ResourceScript, ANameTakenByAnEarlierScriptIsADuplicate) {
    ResourceSet resources = ParseGood("USERINFORMATION DIALOG 0, 0, 1, 1\nBEGIN\nEND\n");
    std::string error;
    EXPECT_FALSE(ParseResourceScript("UserInformation DIALOG 0, 0, 1, 1\nBEGIN\nEND\n", {}, resources, error));
    EXPECT_EQ(error, "1: duplicate DIALOG name 'UserInformation'");
    // The same name for a different kind of resource is no clash.
    EXPECT_TRUE(ParseResourceScript("UserInformation MENU\nBEGIN\nEND\n", {}, resources, error)) << error;
}

// ---- damaged scripts: never a crash, always a clean answer --------------------------------------

const char kRichScript[] = R"(// every construct once
Rich DIALOG 5, 6, 180, 90
STYLE WS_POPUP | WS_CAPTION | NOT WS_VISIBLE | 0x80
CAPTION "Rich ""one"" \t\\"
FONT 8, "Sans Serif"
BEGIN
    LTEXT "Name:", -1, 4, 4, 40, 8
    EDITTEXT 201, 48, 4, 60, 12, ES_AUTOHSCROLL
    LISTBOX 301, 4, 20, 80, 40, LBS_SORT
    /* block */ PUSHBUTTON "&OK", 1, 100, 20, 40, 14
    DEFPUSHBUTTON "Go", 2, 100, 40, 40, 14
    RADIOBUTTON "A", 220, 4, 64, 30, 10
    CHECKBOX "B", 221, 40, 64, 30, 10
    GROUPBOX "G", -1, 2, 60, 80, 20
    SCROLLBAR 400, 150, 4, 10, 60, SBS_VERT
    CONTROL "x", 500, "button", BS_AUTOCHECKBOX | WS_TABSTOP, 100, 60, 40, 10
END
Bar MENU
{
    POPUP "&File"
    {
        MENUITEM "&New", 10
        MENUITEM SEPARATOR
        MENUITEM "&Old", 11, GRAYED, CHECKED
    }
}
Pic BITMAP "pic.bmp"
Pic ICON "pic.ico"
)";

int LineCount(const std::string& script) {
    return 1 + static_cast<int>(std::count(script.begin(), script.end(), '\n'));
}

// A fault is "LINE: message" with a line inside the script.
void ExpectCleanAnswer(const std::string& script, const ResourceFiles& files) {
    ResourceSet resources;
    std::string error;
    // Success is a proper answer as well: a script cut just after the END of its dialog is still
    // valid.
    if (ParseResourceScript(script, files, resources, error)) return;
    const std::size_t colon = error.find(": ");
    // These assertions leave the function on failure, which protects the stoi call below: it
    // throws when the text does not start with a number.
    ASSERT_NE(colon, std::string::npos) << error;
    // Without this check an empty prefix would pass the digit test, because all_of is true for an
    // empty range.
    ASSERT_GT(colon, 0u) << error;
    ASSERT_TRUE(std::all_of(error.begin(), error.begin() + static_cast<long>(colon), ::isdigit)) << error;
    const int line = std::stoi(error.substr(0, colon));
    EXPECT_GE(line, 1) << error;
    EXPECT_LE(line, LineCount(script)) << error;
    // Something must follow the colon and the space; a bare line number is no message.
    EXPECT_GT(error.size(), colon + 2) << error;
    // The set started empty, so after a fault it must still be empty.
    EXPECT_TRUE(resources.dialogs.empty() && resources.menus.empty() && resources.bitmaps.empty() &&
                resources.icons.empty());
}

// The names must match those in the rich script. Without them even the undamaged script would fail
// at its picture statements, and the damage tests would check far less.
ResourceFiles RichFiles() { return {{"pic.bmp", BmpBytes(SmallPicture(4))}, {"pic.ico", IcoBytes(SmallPicture(4))}}; }

// The baseline for the damage tests: they reach deep into the parser only if the undamaged script
// is accepted to its end.
TEST(ResourceScriptDamage, TheRichScriptParsesWhole) {
    const ResourceSet resources = ParseGood(kRichScript, RichFiles());
    ASSERT_EQ(resources.dialogs.size(), 1u);
    // NOT applies only to the style right after it, so WS_VISIBLE is left out while the raw 0x80
    // that follows is kept.
    EXPECT_EQ(resources.dialogs[0].style, (WS_POPUP | WS_CAPTION | 0x80u | DS_SETFONT));
    EXPECT_EQ(resources.dialogs[0].caption, "Rich \"one\" \t\\");
    EXPECT_EQ(resources.dialogs[0].items.size(), 10u);
    EXPECT_EQ(resources.menus.size(), 1u);
    EXPECT_EQ(resources.bitmaps.size(), 1u);
    EXPECT_EQ(resources.icons.size(), 1u);
}

TEST(ResourceScriptDamage, EveryTruncationAnswersCleanly) {
    const std::string whole = kRichScript;
    const ResourceFiles files = RichFiles();
    // Cuts at every position, so the script ends inside each keyword, string, escape, number and
    // comment in turn. The full length is left to the test above.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        ExpectCleanAnswer(whole.substr(0, length), files);
    }
}

TEST(ResourceScriptDamage, RandomMutationsAnswerCleanly) {
    const std::string whole = kRichScript;
    const ResourceFiles files = RichFiles();
    // The characters that steer the parser: quotes, escapes, separators, braces, comment marks and
    // digits. The NUL is appended on its own because a string built from a literal stops at the
    // first NUL; the last entry is a byte outside ASCII.
    const std::string alphabet = std::string("\"\\,|{}/*-0x9AZ_ \n\t#") + '\0' + "\xff";
    // The seed is fixed, and the standard defines the output of mt19937 exactly. Taking remainders
    // instead of using a library distribution keeps the sequence the same on every platform, so a
    // failure can be repeated.
    std::mt19937 random(20260101);
    for (int round = 0; round < 3000; ++round) {
        std::string script = whole;
        const int edits = 1 + static_cast<int>(random() % 4);
        // Erasing can empty the script, and the remainder by its size below would then divide by
        // zero.
        for (int e = 0; e < edits && !script.empty(); ++e) {
            const std::size_t at = random() % script.size();
            // About half the new characters come from the alphabet, which is likelier to hit
            // syntax; the rest are arbitrary bytes.
            const char c = random() % 2 ? alphabet[random() % alphabet.size()] : static_cast<char>(random() % 256);
            switch (random() % 3) {
            case 0: script[at] = c; break;
            case 1: script.insert(script.begin() + static_cast<long>(at), c); break;
            // Removes one to eight characters; erase stops at the end of the string by itself, so
            // a position near the end needs no check.
            default: script.erase(at, 1 + random() % 8); break;
            }
        }
        // Prints the mutated script itself when a check fails, so the case can be copied into a
        // test of its own.
        SCOPED_TRACE(script);
        ExpectCleanAnswer(script, files);
    }
}

}  // namespace
