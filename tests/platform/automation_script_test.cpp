/*
 * Feeds short automation scripts to ParseScript and checks the parsed lines or the error text that
 * comes back. A good script gives an empty error and one ScriptLine for each line that holds a
 * command, while a bad one gives an error and no lines at all. Tests of a single line go through
 * ParseOne, and those of numbering and of errors call ParseScript directly. Nothing is executed
 * here, so control and menu numbers are arbitrary and need no window behind them.
 */
#include <gtest/gtest.h>

#include "drivers/automation/script.h"

namespace {

// Parses text that must hold exactly one valid line. The checks are EXPECT because GoogleTest's
// ASSERT macros need a function returning void. After a failed parse the caller gets a default
// ScriptLine, so its own checks fail without indexing an empty vector.
ScriptLine ParseOne(const std::string& text) {
    ParsedScript script = ParseScript(text, "t.script");
    EXPECT_EQ(script.error, "") << text;
    EXPECT_EQ(script.lines.size(), 1u) << text;
    return script.lines.empty() ? ScriptLine{} : script.lines[0];
}

TEST(AutomationScript, NumbersLinesAndSkipsCommentsAndBlanks) {
    ParsedScript script = ParseScript("# start\n\ncommand 10\r\n   \nclick 1\n# end", "t.script");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.lines.size(), 2u);
    EXPECT_EQ(script.lines[0].lineNumber, 3);
    EXPECT_EQ(script.lines[0].op, ScriptOp::Command);
    EXPECT_EQ(script.lines[0].id, 10);
    EXPECT_EQ(script.lines[1].lineNumber, 5);
    EXPECT_EQ(script.lines[1].op, ScriptOp::Click);
}

TEST(AutomationScript, InputLines) {
    ScriptLine type = ParseOne("type 202 \"Jane Doe\"");
    EXPECT_EQ(type.op, ScriptOp::Type);
    EXPECT_EQ(type.id, 202);
    EXPECT_EQ(type.texts, std::vector<std::string>{"Jane Doe"});

    // An item is given either by position, as #0, or by its text. Position -1 marks the second
    // kind, so code that reads the items must test for it before using the position as an index.
    ScriptLine select = ParseOne("select 105 #0 \"APPLES\" #12");
    EXPECT_EQ(select.op, ScriptOp::Select);
    ASSERT_EQ(select.items.size(), 3u);
    EXPECT_EQ(select.items[0].position, 0);
    EXPECT_EQ(select.items[1].position, -1);
    EXPECT_EQ(select.items[1].text, "APPLES");
    EXPECT_EQ(select.items[2].position, 12);

    // A quoted "#3" is an item's text, not a position.
    ScriptLine quotedHash = ParseOne("dblclick 105 \"#3\"");
    EXPECT_EQ(quotedHash.op, ScriptOp::DoubleClick);
    EXPECT_EQ(quotedHash.items[0].position, -1);
    EXPECT_EQ(quotedHash.items[0].text, "#3");

    // A number after scroll means a scroll bar control, hence SB_CTL. The thumb codes take a
    // position as an extra last word.
    ScriptLine thumb = ParseOne("scroll 300 thumbtrack 7");
    EXPECT_EQ(thumb.op, ScriptOp::ScrollControl);
    EXPECT_EQ(thumb.bar, SB_CTL);
    EXPECT_EQ(thumb.scrollCode, SB_THUMBTRACK);
    EXPECT_EQ(thumb.scrollPosition, 7);

    // A direction in place of the number means the window's own bar, and bar then tells which one.
    // A code such as pagedown takes no position.
    ScriptLine own = ParseOne("scroll horizontal pagedown");
    EXPECT_EQ(own.op, ScriptOp::ScrollWindow);
    EXPECT_EQ(own.bar, SB_HORZ);
    EXPECT_EQ(own.scrollCode, SB_PAGEDOWN);

    ScriptLine resize = ParseOne("resize 640 480");
    EXPECT_EQ(resize.width, 640);
    EXPECT_EQ(resize.height, 480);

    EXPECT_EQ(ParseOne("key enter").key, VK_RETURN);
    EXPECT_EQ(ParseOne("key escape").key, VK_ESCAPE);
    EXPECT_EQ(ParseOne("close").op, ScriptOp::Close);
}

TEST(AutomationScript, MessageLinesWithWildcardsAndAnswers) {
    ScriptLine exact = ParseOne("message \"Quorvin ERROR\" \"Could not print buffer.\"");
    EXPECT_EQ(exact.messageCaption, "Quorvin ERROR");
    EXPECT_EQ(exact.messageText, "Could not print buffer.");
    // No answer word was given, and 0 can stand for that because the Windows button ids start at
    // IDOK, which is 1.
    EXPECT_EQ(exact.messageAnswer, 0u);

    // A bare star leaves the optional empty, which stays distinct from an empty string that would
    // ask for an empty caption or text.
    ScriptLine any = ParseOne("message * * no");
    EXPECT_FALSE(any.messageCaption.has_value());
    EXPECT_FALSE(any.messageText.has_value());
    EXPECT_EQ(any.messageAnswer, UINT(IDNO));

    // Quoted, the star is the text itself.
    ScriptLine star = ParseOne("message \"*\" \"x\" yes");
    EXPECT_EQ(star.messageCaption, "*");
    EXPECT_EQ(star.messageAnswer, UINT(IDYES));
}

TEST(AutomationScript, ExpectationsAndDumps) {
    struct Case {
        const char* line;
        ScriptOp op;
        LineKind kind;
    };
    const Case cases[] = {
        {"expect main", ScriptOp::ExpectMain, LineKind::Expectation},
        {"expect dialog userinformation", ScriptOp::ExpectDialog, LineKind::Expectation},
        {"expect caption \"Now Printing...\"", ScriptOp::ExpectCaption, LineKind::Expectation},
        {"expect checked 1101", ScriptOp::ExpectChecked, LineKind::Expectation},
        {"expect hidden 1104", ScriptOp::ExpectHidden, LineKind::Expectation},
        {"expect focus 202", ScriptOp::ExpectFocus, LineKind::Expectation},
        {"expect selected 105", ScriptOp::ExpectSelected, LineKind::Expectation},
        {"expect menubar off", ScriptOp::ExpectMenubar, LineKind::Expectation},
        {"dump report", ScriptOp::Dump, LineKind::Dump},
        {"message * *", ScriptOp::Message, LineKind::Message},
        {"minimize", ScriptOp::Minimize, LineKind::Input},
    };
    for (const Case& c : cases) {
        ScriptLine line = ParseOne(c.line);
        EXPECT_EQ(line.op, c.op) << c.line;
        // The kind is worked out from the op alone, so a new op needs its place in KindOf as well
        // as in the parser.
        EXPECT_EQ(KindOf(line.op), c.kind) << c.line;
    }

    // Bare and quoted words both name items, and a quoted empty word counts as an item with empty
    // text. Three words therefore give three texts, the last of them blank.
    ScriptLine list = ParseOne("expect list 105 \"APPLE\" PEAR \"\"");
    EXPECT_EQ(list.texts, (std::vector<std::string>{"APPLE", "PEAR", ""}));
    // Naming no items is valid and leaves texts empty; it is not reported as a missing word.
    EXPECT_TRUE(ParseOne("expect list 105").texts.empty());

    ScriptLine menu = ParseOne("expect menu 44 checked");
    EXPECT_EQ(menu.id, 44);
    EXPECT_EQ(menu.menuCondition, MenuItemCondition::Checked);
    EXPECT_TRUE(ParseOne("expect menubar on").menubarOn);
}

TEST(AutomationScript, SyntaxErrorsNameFileAndLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"frobnicate", "t.script:1: no such command \"frobnicate\""},
        {"\n\nclick", "t.script:3: missing a control number"},
        {"click one", "t.script:1: expected a control number, not \"one\""},
        {"click \"1\"", "t.script:1: expected a control number, not a quoted word"},
        {"click 1 2", "t.script:1: unexpected \"2\" at the end of the line"},
        {"command 12x", "t.script:1: expected a menu item number, not \"12x\""},
        {"type 5", "t.script:1: missing the text to type"},
        {"type 5 \"open", "t.script:1: unterminated quoted word"},
        {"select 5 #x", "t.script:1: expected an item position after #, not \"x\""},
        {"select 5 #-1", "t.script:1: an item position is never negative"},
        {"scroll 5 sideways", "t.script:1: expected a scroll code, not \"sideways\""},
        {"scroll vertical thumbposition", "t.script:1: missing a thumb position"},
        {"scroll vertical lineup 3", "t.script:1: unexpected \"3\" at the end of the line"},
        {"resize 800", "t.script:1: missing a height"},
        {"resize -1 10", "t.script:1: a size is never negative"},
        {"key space", "t.script:1: expected enter, escape, down, up, pagedown, pageup, tab or shifttab, not \"space\""},
        {"message \"A\"", "t.script:1: missing the message box text"},
        {"message \"A\" \"B\" maybe", "t.script:1: expected ok, cancel, yes or no, not \"maybe\""},
        {"expect", "t.script:1: missing what to expect"},
        {"expect shiny 3", "t.script:1: no such expectation \"shiny\""},
        {"expect menu 12 bold", "t.script:1: expected greyed, enabled, checked or unchecked, not \"bold\""},
        {"expect menubar maybe", "t.script:1: expected on or off, not \"maybe\""},
        {"dump", "t.script:1: missing what to dump"},
        {"click 1\ncommand 2\nbad line", "t.script:3: no such command \"bad\""},
    };
    for (const Case& c : cases) {
        ParsedScript script = ParseScript(c.script, "t.script");
        EXPECT_EQ(script.error, c.error) << c.script;
        // One bad line discards the whole script: in the last case two valid lines come before the
        // bad one, and still none is returned.
        EXPECT_TRUE(script.lines.empty()) << c.script;
    }
}

}  // namespace
