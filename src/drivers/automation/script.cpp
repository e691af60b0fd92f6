/*
 * Turns script text into a ParsedScript in one pass. ParseScript cuts the text into lines and each
 * line into words, and ParseLine chooses the command by the first word. A LineReader then hands
 * out the words from left to right, so the order of the reader calls is the grammar of a command.
 * Errors travel as SyntaxError up to ParseScript, which stops at the first one. No window is
 * consulted here: a line that parses can still fail when it is carried out.
 */
#include "drivers/automation/script.h"

#include <charconv>
#include <map>
#include <utility>

#include "drivers/automation/script_words.h"

namespace {

// Carries only what is wrong; ParseScript catches it and puts the file name and line number in
// front.
struct SyntaxError {
    std::string message;
};

const std::map<std::string, int, std::less<>> kScrollCodes = {
    {"lineup", SB_LINEUP},     {"linedown", SB_LINEDOWN},     {"pageup", SB_PAGEUP},
    {"pagedown", SB_PAGEDOWN}, {"thumbtrack", SB_THUMBTRACK}, {"thumbposition", SB_THUMBPOSITION},
    {"top", SB_TOP},           {"bottom", SB_BOTTOM},         {"endscroll", SB_ENDSCROLL},
};

const std::map<std::string, UINT, std::less<>> kAnswers = {
    {"ok", IDOK}, {"cancel", IDCANCEL}, {"yes", IDYES}, {"no", IDNO}};

const std::map<std::string, MenuItemCondition, std::less<>> kMenuConditions = {
    {"greyed", MenuItemCondition::Greyed},
    {"enabled", MenuItemCondition::Enabled},
    {"checked", MenuItemCondition::Checked},
    {"unchecked", MenuItemCondition::Unchecked}};

// Expectations that name one control and nothing else.
const std::map<std::string, ScriptOp, std::less<>> kControlExpectations = {
    {"checked", ScriptOp::ExpectChecked}, {"unchecked", ScriptOp::ExpectUnchecked},
    {"enabled", ScriptOp::ExpectEnabled}, {"disabled", ScriptOp::ExpectDisabled},
    {"visible", ScriptOp::ExpectVisible}, {"hidden", ScriptOp::ExpectHidden},
    {"focus", ScriptOp::ExpectFocus}};

// Reads the words of one line from left to right.
class LineReader {
public:
    explicit LineReader(std::vector<ScriptWord> words) : words_(std::move(words)) {}

    bool atEnd() const { return next_ == words_.size(); }

    // The reference points into words_, which never changes size after construction, so it holds
    // as long as the reader lives. `what` completes the error message.
    const ScriptWord& take(const char* what) {
        if (atEnd()) throw SyntaxError{std::string("missing ") + what};
        return words_[next_++];
    }

    // Quoting marks free text, so a quoted word is refused wherever the grammar wants a command,
    // number or table word.
    std::string keyword(const char* what) {
        const ScriptWord& word = take(what);
        if (word.quoted) throw SyntaxError{std::string("expected ") + what + ", not a quoted word"};
        return word.text;
    }

    // Reads a whole word as a decimal int. A minus sign passes, so callers that need 0 or more
    // check that themselves.
    int number(const char* what) {
        std::string text = keyword(what);
        int value = 0;
        auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end test refuses trailing characters: "12a" stops at the "a". A number too large for
        // int sets `fault`.
        if (fault != std::errc() || end != text.data() + text.size() || text.empty())
            throw SyntaxError{std::string("expected ") + what + ", not \"" + text + "\""};
        return value;
    }

    std::string text(const char* what) { return take(what).text; }

    std::vector<std::string> remainingTexts() {
        std::vector<std::string> texts;
        while (!atEnd()) texts.push_back(words_[next_++].text);
        return texts;
    }

    // An unquoted #3 is position 3, while a quoted "#3" is an item whose text is #3.
    ItemRef item() {
        const ScriptWord& word = take("an item");
        ItemRef ref;
        if (!word.quoted && !word.text.empty() && word.text[0] == '#') {
            // A reader over the rest of the word reuses the checks of number(); a lone # leaves an
            // empty word, which fails there.
            LineReader position({ScriptWord{word.text.substr(1), false}});
            ref.position = position.number("an item position after #");
            if (ref.position < 0) throw SyntaxError{"an item position is never negative"};
        } else {
            ref.text = word.text;
        }
        return ref;
    }

    // `*` stands for any text; a quoted "*" is the star itself.
    std::optional<std::string> pattern(const char* what) {
        const ScriptWord& word = take(what);
        if (!word.quoted && word.text == "*") return std::nullopt;
        return word.text;
    }

    // Looks an unquoted word up in a table; `what` should name the accepted words or their kind,
    // as it is all the error says about them.
    template <class Value>
    Value choice(const std::map<std::string, Value, std::less<>>& table, const char* what) {
        std::string word = keyword(what);
        auto found = table.find(word);
        if (found == table.end()) throw SyntaxError{std::string("expected ") + what + ", not \"" + word + "\""};
        return found->second;
    }

    // Refuses leftover words, so a surplus argument is an error instead of being ignored.
    void finish() {
        if (!atEnd()) throw SyntaxError{"unexpected \"" + words_[next_].text + "\" at the end of the line"};
    }

private:
    std::vector<ScriptWord> words_;
    // Index of the next word to take; it moves only forward, and equals words_.size() at the end.
    std::size_t next_ = 0;
};

struct KeyName {
    const char* word;
    WPARAM key;
    bool shift;
};
// Tab and shifttab share a key code and differ only in `shift`. A new entry also belongs in the
// message of ParseKey, which lists the words by hand.
constexpr KeyName kKeyNames[] = {{"enter", VK_RETURN, false}, {"escape", VK_ESCAPE, false}, {"down", VK_DOWN, false},
                                 {"up", VK_UP, false},        {"pagedown", VK_NEXT, false}, {"pageup", VK_PRIOR, false},
                                 {"tab", VK_TAB, false},      {"shifttab", VK_TAB, true}};

void ParseKey(const std::string& word, ScriptLine& line) {
    for (const KeyName& name : kKeyNames) {
        if (word == name.word) {
            line.key = name.key;
            line.shift = name.shift;
            return;
        }
    }
    throw SyntaxError{"expected enter, escape, down, up, pagedown, pageup, tab or shifttab, not \"" + word + "\""};
}

// "scroll vertical pagedown" scrolls the window; "scroll 105 thumbtrack 7" scrolls control 105 to
// position 7.
void ParseScroll(LineReader& reader, ScriptLine& line) {
    std::string target = reader.keyword("a scroll bar");
    if (target == "vertical" || target == "horizontal") {
        line.op = ScriptOp::ScrollWindow;
        line.bar = target == "vertical" ? SB_VERT : SB_HORZ;
    } else {
        line.op = ScriptOp::ScrollControl;
        line.bar = SB_CTL;
        // The word is already taken from `reader`, so a one-word reader checks it as a number. Its
        // error text names all three choices, because a misspelt "vertical" ends up here too.
        LineReader id({ScriptWord{target, false}});
        line.id = id.number("a control number, vertical or horizontal");
    }
    line.scrollCode = reader.choice(kScrollCodes, "a scroll code");
    // Only the two thumb codes take a position. After another code a number stays unread, and
    // finish() refuses the line.
    if (line.scrollCode == SB_THUMBTRACK || line.scrollCode == SB_THUMBPOSITION)
        line.scrollPosition = reader.number("a thumb position");
}

// Sets the operation and just the fields that go with it; the others keep their defaults.
void ParseExpectation(LineReader& reader, ScriptLine& line) {
    std::string what = reader.keyword("what to expect");
    // The table covers controls only: "expect checked 12" is about control 12, "expect menu 12
    // checked" about menu item 12.
    if (auto control = kControlExpectations.find(what); control != kControlExpectations.end()) {
        line.op = control->second;
        line.id = reader.number("a control number");
    } else if (what == "main") {
        line.op = ScriptOp::ExpectMain;
    } else if (what == "dialog") {
        line.op = ScriptOp::ExpectDialog;
        line.name = reader.text("a dialog name");
    } else if (what == "caption" || what == "window") {
        line.op = what == "caption" ? ScriptOp::ExpectCaption : ScriptOp::ExpectWindow;
        line.texts = {reader.text("a text")};
    } else if (what == "text") {
        line.op = ScriptOp::ExpectText;
        line.id = reader.number("a control number");
        line.texts = {reader.text("a text")};
    } else if (what == "list" || what == "selected") {
        line.op = what == "list" ? ScriptOp::ExpectList : ScriptOp::ExpectSelected;
        line.id = reader.number("a control number");
        // Takes the rest of the line, so it must be the last read; with no words left the expected
        // list is empty.
        line.texts = reader.remainingTexts();
    } else if (what == "menu") {
        line.op = ScriptOp::ExpectMenu;
        line.id = reader.number("a menu item number");
        line.menuCondition = reader.choice(kMenuConditions, "greyed, enabled, checked or unchecked");
    } else if (what == "menubar") {
        line.op = ScriptOp::ExpectMenubar;
        std::string state = reader.keyword("on or off");
        if (state != "on" && state != "off") throw SyntaxError{"expected on or off, not \"" + state + "\""};
        line.menubarOn = state == "on";
    } else {
        throw SyntaxError{"no such expectation \"" + what + "\""};
    }
}

// In the line: message * "Save?" yes, the caption may be anything, the text is Save? and the
// answer is IDYES. Without a third word messageAnswer is left unset.
void ParseMessage(LineReader& reader, ScriptLine& line) {
    line.op = ScriptOp::Message;
    line.messageCaption = reader.pattern("the message box caption");
    line.messageText = reader.pattern("the message box text");
    if (!reader.atEnd()) line.messageAnswer = reader.choice(kAnswers, "ok, cancel, yes or no");
}

// Each branch reads its arguments in script order and leaves surplus words to the finish() call at
// the end, which a new command gets without doing anything.
ScriptLine ParseLine(std::vector<ScriptWord> words, int lineNumber) {
    LineReader reader(std::move(words));
    ScriptLine line;
    line.lineNumber = lineNumber;
    std::string verb = reader.keyword("a command");
    if (verb == "command") {
        line.op = ScriptOp::Command;
        line.id = reader.number("a menu item number");
    } else if (verb == "click" || verb == "focus") {
        line.op = verb == "click" ? ScriptOp::Click : ScriptOp::Focus;
        line.id = reader.number("a control number");
    } else if (verb == "type") {
        line.op = ScriptOp::Type;
        line.id = reader.number("a control number");
        line.texts = {reader.text("the text to type")};
    } else if (verb == "select") {
        line.op = ScriptOp::Select;
        // A select line without items parses; whether the list allows that is decided when the
        // line is delivered.
        line.id = reader.number("a control number");
        while (!reader.atEnd()) line.items.push_back(reader.item());
    } else if (verb == "dblclick") {
        line.op = ScriptOp::DoubleClick;
        line.id = reader.number("a control number");
        line.items = {reader.item()};
    } else if (verb == "key") {
        line.op = ScriptOp::Key;
        ParseKey(reader.keyword("a key"), line);
    } else if (verb == "scroll") {
        ParseScroll(reader, line);
    } else if (verb == "resize") {
        line.op = ScriptOp::Resize;
        line.width = reader.number("a width");
        line.height = reader.number("a height");
        // number() lets negative values through, so they are stopped here; 0 is accepted.
        if (line.width < 0 || line.height < 0) throw SyntaxError{"a size is never negative"};
    } else if (verb == "minimize" || verb == "restore" || verb == "close") {
        line.op = verb == "minimize" ? ScriptOp::Minimize : verb == "restore" ? ScriptOp::Restore : ScriptOp::Close;
    } else if (verb == "message") {
        ParseMessage(reader, line);
    } else if (verb == "expect") {
        ParseExpectation(reader, line);
    } else if (verb == "dump") {
        // Any unquoted word passes as the name here; it is not compared with a list of known
        // dumps.
        line.op = ScriptOp::Dump;
        line.name = reader.keyword("what to dump");
    } else {
        throw SyntaxError{"no such command \"" + verb + "\""};
    }
    reader.finish();
    return line;
}

}  // namespace

// Relies on the order of ScriptOp: whatever stands from ExpectMain on counts as an expectation.
// Message and Dump are tested first, so their place does not matter, but a new input operation
// must be declared before ExpectMain.
LineKind KindOf(ScriptOp op) {
    if (op == ScriptOp::Message) return LineKind::Message;
    if (op == ScriptOp::Dump) return LineKind::Dump;
    if (op >= ScriptOp::ExpectMain) return LineKind::Expectation;
    return LineKind::Input;
}

// All or nothing: the result holds either every parsed line or an error and no lines.
ParsedScript ParseScript(std::string_view text, const std::string& fileName) {
    ParsedScript script;
    script.fileName = fileName;
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view lineText = text.substr(0, end);
        // Without a further newline the rest becomes empty and the loop ends. "a\nb" gives two
        // lines, and a newline at the very end adds no third.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before comments and blank lines are skipped, so the number matches the line in
        // the script file.
        ++lineNumber;
        if (IsScriptCommentOrBlank(lineText)) continue;
        std::vector<ScriptWord> words;
        std::string error;
        try {
            // A splitting error is thrown too, so that it gets the same file and line prefix as a
            // grammar error.
            if (!SplitScriptWords(lineText, words, error)) throw SyntaxError{error};
            script.lines.push_back(ParseLine(std::move(words), lineNumber));
        } catch (const SyntaxError& fault) {
            // Drops the lines parsed so far, so that the start of a faulty script cannot be run by
            // mistake.
            script.lines.clear();
            script.error = fileName + ":" + std::to_string(lineNumber) + ": " + fault.message;
            return script;
        }
    }
    return script;
}
