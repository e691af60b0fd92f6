// The resource script subset: DIALOG, MENU, BITMAP and ICON statements.
#include <climits>
#include <iterator>

#include "platform/rc_lexer.h"
#include "platform/rc_styles.h"
#include "platform/resource_names.h"
#include "platform/resources.h"

namespace {

// Given to every control, whether made by a keyword or by CONTROL; a script can take either bit
// away with NOT.
constexpr DWORD kControlStyle = WS_CHILD | WS_VISIBLE;
// Used only when a dialog has no STYLE option; a written STYLE replaces it entirely.
constexpr DWORD kDefaultDialogStyle = WS_POPUP | WS_BORDER | WS_SYSMENU;

// A statement that makes a control, with the styles the keyword stands for.
struct ControlKeyword {
    std::string_view word;
    ControlKind kind;
    DWORD style;
    bool hasText;  // "text", id, ... rather than id, ...
};

// The text flag decides whether control() expects a quoted string and a comma before the number.
// Both tables are searched without regard to case.
constexpr ControlKeyword kControlKeywords[] = {
    {"LTEXT", ControlKind::Static, SS_LEFT | WS_GROUP, true},
    {"RTEXT", ControlKind::Static, SS_RIGHT | WS_GROUP, true},
    {"CTEXT", ControlKind::Static, SS_CENTER | WS_GROUP, true},
    {"PUSHBUTTON", ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"RADIOBUTTON", ControlKind::Button, BS_RADIOBUTTON | WS_TABSTOP, true},
    {"CHECKBOX", ControlKind::Button, BS_CHECKBOX | WS_TABSTOP, true},
    {"GROUPBOX", ControlKind::Button, BS_GROUPBOX, true},
    {"EDITTEXT", ControlKind::Edit, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, false},
    {"LISTBOX", ControlKind::ListBox, LBS_NOTIFY | WS_BORDER | WS_VSCROLL, false},
    {"SCROLLBAR", ControlKind::ScrollBar, SBS_HORZ, false},
};

// The class names that a CONTROL statement may quote. They bring no styles of their own, unlike
// the keywords above.
struct ControlClass {
    std::string_view word;
    ControlKind kind;
};

constexpr ControlClass kControlClasses[] = {
    {"STATIC", ControlKind::Static},   {"EDIT", ControlKind::Edit},           {"BUTTON", ControlKind::Button},
    {"LISTBOX", ControlKind::ListBox}, {"SCROLLBAR", ControlKind::ScrollBar},
};

// Bits a style expression sets and bits it clears with NOT.
struct StyleChange {
    DWORD set = 0;
    DWORD cleared = 0;

    // Applied to the keyword's own style; a button type written replaces the keyword's.
    DWORD appliedTo(DWORD base, ControlKind kind) const {
        // The type is a number within the mask, not a set of separate flags, so OR-ing two types
        // would make a third: on Windows 4 (radio button) and 2 (check box) would give 6. A style
        // with none of these bits set keeps the keyword's type.
        if (kind == ControlKind::Button && (set & BS_TYPEMASK) != 0) base &= ~BS_TYPEMASK;
        // Clearing comes last, so NOT wins over the same bit set by the keyword or elsewhere in
        // the expression, whatever the order.
        return (base | set) & ~cleared;
    }
};

// Works on any table whose entries have a `word`. The answer points into the table itself; null
// means no match.
template <class Entry, std::size_t N>
const Entry* FindEntry(const Entry (&table)[N], std::string_view word) {
    for (const Entry& entry : table) {
        if (EqualsIgnoringCase(entry.word, word)) return &entry;
    }
    return nullptr;
}

// A recursive descent parser: each grammar rule is a method that consumes its tokens and answers
// false once the fault is in error_. The rules are chained with && and ||, whose left-to-right
// order is the order of the script, so reordering a condition changes the grammar. Finished
// resources go to parsed_, while existing_ is only read, to find duplicates.
class ScriptParser {
public:
    ScriptParser(const std::vector<Token>& tokens, const ResourceFiles& files, const ResourceSet& existing,
                 ResourceSet& parsed, std::string& error)
        : tokens_(tokens), files_(files), existing_(existing), parsed_(parsed), error_(error) {}

    bool run() {
        while (peek().kind != TokenKind::End) {
            if (!resource()) return false;
        }
        return true;
    }

private:
    const Token& peek() const { return tokens_[pos_]; }
    // Never steps past the last token, so peek() stays within the list however often End is taken.
    // This relies on the list ending with End. References to tokens remain valid after a take,
    // since the list does not change during parsing.
    const Token& take() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }

    bool fail(const Token& at, const std::string& message) {
        error_ = ScriptError(at.line, message);
        return false;
    }

    // End has a description as its text and strings have lost their quotes, so both get a form of
    // their own in messages.
    static std::string shown(const Token& token) {
        if (token.kind == TokenKind::End) return "the end of the script";
        if (token.kind == TokenKind::String) return "\"" + token.text + "\"";
        return "'" + token.text + "'";
    }

    // Reports the token not yet taken, so call it before consuming the offending one.
    bool failExpected(const std::string& what) { return fail(peek(), "expected " + what + ", found " + shown(peek())); }

    // Only looks, so a caller can try several keywords in turn. A quoted string never matches.
    bool atWord(std::string_view keyword) const {
        return peek().kind == TokenKind::Word && EqualsIgnoringCase(peek().text, keyword);
    }

    bool comma() {
        if (peek().kind != TokenKind::Comma) return failExpected("','");
        take();
        return true;
    }

    bool integer(int& value, const std::string& what) {
        if (peek().kind != TokenKind::Number) return failExpected("a number (" + what + ")");
        // The lexer lets through values up to 0xFFFFFFFF, which a 32-bit int cannot hold. The test
        // comes before the take so that the message shows this token and its line.
        if (peek().number < INT_MIN || peek().number > INT_MAX)
            return fail(peek(), "number out of range: " + peek().text);
        value = static_cast<int>(take().number);
        return true;
    }

    bool text(std::string& value, const std::string& what) {
        if (peek().kind != TokenKind::String) return failExpected("a quoted string (" + what + ")");
        value = take().text;
        return true;
    }

    // x, y, cx, cy
    bool rectangle(int& x, int& y, int& cx, int& cy) {
        return integer(x, "x") && comma() && integer(y, "y") && comma() && integer(cx, "width") && comma() &&
               integer(cy, "height");
    }

    bool styleTerm(StyleChange& change) {
        bool negated = false;
        // NOT covers just the term that follows: "NOT WS_VISIBLE | WS_BORDER" clears the first and
        // sets the second.
        if (atWord("NOT")) {
            take();
            negated = true;
        }
        DWORD bits = 0;
        if (peek().kind == TokenKind::Number) {
            // Converted straight to DWORD rather than through integer(), so a style with its top
            // bit set, such as 0x80000000, is accepted.
            bits = static_cast<DWORD>(take().number);
        } else if (peek().kind == TokenKind::Word) {
            if (!LookUpStyleName(peek().text, bits)) return fail(peek(), "unknown style " + shown(peek()));
            take();
        } else {
            return failExpected("a style");
        }
        (negated ? change.cleared : change.set) |= bits;
        return true;
    }

    // One or more terms joined by bars. A bar must be followed by another term, and bits gather in
    // `change` over the whole expression.
    bool style(StyleChange& change) {
        if (!styleTerm(change)) return false;
        while (peek().kind == TokenKind::Bar) {
            take();
            if (!styleTerm(change)) return false;
        }
        return true;
    }

    bool openBlock(int& openedLine) {
        if (peek().kind != TokenKind::Open) return failExpected("BEGIN");
        // The line is kept so that a missing END can be reported with the place where its block
        // began.
        openedLine = take().line;
        return true;
    }

    // True when the block's END is next (and takes it); fails at the end of the script.
    bool blockEnds(int openedLine, bool& ended) {
        // There are two answers: the return value tells whether parsing may go on, and `ended`
        // whether the block is closed. With true and `ended` false, a statement of the block comes
        // next.
        ended = peek().kind == TokenKind::Close;
        if (ended) take();
        if (peek().kind == TokenKind::End && !ended) {
            return fail(peek(), "missing END of the block opened on line " + std::to_string(openedLine));
        }
        return true;
    }

    // Looks both in the resources from earlier scripts and in those of this one. Each kind has its
    // own lists, so a MENU and a DIALOG may share a name.
    template <class Resource>
    bool uniqueName(const std::vector<Resource>& already, const std::vector<Resource>& here, const Token& at,
                    const std::string& kind) {
        if (FindByName(already, at.text) || FindByName(here, at.text)) {
            return fail(at, "duplicate " + kind + " name " + shown(at));
        }
        return true;
    }

    bool resource() {
        const Token& name = peek();
        // A name may be bare or quoted, but not a number. BEGIN and END are no longer words at
        // this point, so they cannot be names unless quoted.
        if (name.kind != TokenKind::Word && name.kind != TokenKind::String) return failExpected("a resource name");
        take();
        const Token& kind = peek();
        if (kind.kind != TokenKind::Word) return failExpected("DIALOG, MENU, BITMAP or ICON");
        if (EqualsIgnoringCase(kind.text, "DIALOG")) {
            take();
            // The name is checked before the body is read, so a duplicate is reported at its name
            // even if the body has faults too.
            return uniqueName(existing_.dialogs, parsed_.dialogs, name, "DIALOG") && dialog(name.text);
        }
        if (EqualsIgnoringCase(kind.text, "MENU")) {
            take();
            return uniqueName(existing_.menus, parsed_.menus, name, "MENU") && menu(name.text);
        }
        if (EqualsIgnoringCase(kind.text, "BITMAP")) {
            take();
            return uniqueName(existing_.bitmaps, parsed_.bitmaps, name, "BITMAP") &&
                   picture(name.text, parsed_.bitmaps, DecodeBmp, "BMP");
        }
        if (EqualsIgnoringCase(kind.text, "ICON")) {
            take();
            return uniqueName(existing_.icons, parsed_.icons, name, "ICON") &&
                   picture(name.text, parsed_.icons, DecodeIco, "ICO");
        }
        return fail(kind, "unknown keyword " + shown(kind));
    }

    // Shared by BITMAP and ICON, which differ only in the decoder, the target list and the format
    // named in messages. The script holds just a file name; the bytes come from files_, under
    // exactly that name.
    bool picture(const std::string& name, std::vector<BitmapResource>& into,
                 bool (*decode)(const std::vector<std::uint8_t>&, BitmapResource&), const std::string& format) {
        // Kept before text() moves on, so that later faults point at the file name.
        const Token& fileToken = peek();
        std::string fileName;
        if (!text(fileName, "file name")) return false;
        const auto file = files_.find(fileName);
        if (file == files_.end())
            return fail(fileToken, "file " + shown(fileToken) + " is not among the resource files");
        BitmapResource picture;
        if (!decode(file->second, picture))
            return fail(fileToken, "file " + shown(fileToken) + " is not a readable " + format);
        picture.name = name;
        into.push_back(std::move(picture));
        return true;
    }

    // Reads the rectangle, then options in any order, then the block of controls. The template is
    // stored only after its END, so a fault never leaves half a dialog in parsed_.
    bool dialog(const std::string& name) {
        DialogTemplate dialog;
        dialog.name = name;
        if (!rectangle(dialog.x, dialog.y, dialog.cx, dialog.cy)) return false;
        bool styled = false;
        DWORD added = 0;
        // BEGIN has a kind of its own, so it ends the options without a test here. Anything else
        // that is not a word also ends them, and openBlock() then reports it.
        while (peek().kind == TokenKind::Word) {
            const Token& option = take();
            if (EqualsIgnoringCase(option.text, "STYLE")) {
                StyleChange change;
                if (!style(change)) return false;
                // There is no keyword style to start from, so NOT only removes bits set in the
                // same expression. If STYLE is written twice, the last one counts.
                dialog.style = change.set & ~change.cleared;
                styled = true;
            } else if (EqualsIgnoringCase(option.text, "CAPTION")) {
                if (!text(dialog.caption, "caption")) return false;
                // Gathered apart from the style, because a STYLE option after CAPTION would
                // otherwise overwrite the bit.
                added |= WS_CAPTION;
            } else if (EqualsIgnoringCase(option.text, "FONT")) {
                if (!integer(dialog.fontPointSize, "point size") || !comma() || !text(dialog.fontFace, "font face")) {
                    return false;
                }
                added |= DS_SETFONT;
            } else {
                return fail(option, "unknown keyword " + shown(option));
            }
        }
        // The added bits come last: a dialog with a caption gets WS_CAPTION even if its STYLE
        // leaves it out or negates it.
        dialog.style = (styled ? dialog.style : kDefaultDialogStyle) | added;
        int openedLine = 0;
        if (!openBlock(openedLine)) return false;
        for (bool ended = false;;) {
            if (!blockEnds(openedLine, ended)) return false;
            if (ended) break;
            if (!control(dialog.items)) return false;
        }
        parsed_.dialogs.push_back(std::move(dialog));
        return true;
    }

    // Parses one statement, such as PUSHBUTTON "OK", 1, 10, 20, 40, 14, where the style may follow
    // after a further comma. EDITTEXT, LISTBOX and SCROLLBAR start directly with the number.
    bool control(std::vector<DialogItemTemplate>& items) {
        const Token& keyword = peek();
        if (keyword.kind != TokenKind::Word) return failExpected("a control statement or END");
        take();
        DialogItemTemplate item;
        item.line = keyword.line;
        // CONTROL is handled before the table lookup because its operands come in a different
        // order, with the class and style ahead of the rectangle.
        if (EqualsIgnoringCase(keyword.text, "CONTROL")) {
            if (!genericControl(item)) return false;
            items.push_back(std::move(item));
            return true;
        }
        const ControlKeyword* found = FindEntry(kControlKeywords, keyword.text);
        if (!found) return fail(keyword, "unknown keyword " + shown(keyword));
        item.kind = found->kind;
        if (found->hasText && !(text(item.text, "control text") && comma())) return false;
        if (!integer(item.id, "control number") || !comma() || !rectangle(item.x, item.y, item.cx, item.cy))
            return false;
        StyleChange change;
        // Without this comma the change stays empty, and the control gets just the keyword's style
        // and the common bits.
        if (peek().kind == TokenKind::Comma) {
            take();
            if (!style(change)) return false;
        }
        item.style = change.appliedTo(found->style | kControlStyle, item.kind);
        items.push_back(std::move(item));
        return true;
    }

    // CONTROL "text", id, "class", style, x, y, cx, cy
    bool genericControl(DialogItemTemplate& item) {
        if (!text(item.text, "control text") || !comma() || !integer(item.id, "control number") || !comma())
            return false;
        const Token& classToken = peek();
        std::string className;
        if (!text(className, "control class")) return false;
        const ControlClass* found = FindEntry(kControlClasses, className);
        if (!found) return fail(classToken, "unknown control class " + shown(classToken));
        item.kind = found->kind;
        StyleChange change;
        if (!comma() || !style(change) || !comma() || !rectangle(item.x, item.y, item.cx, item.cy)) return false;
        // The class adds no style, so a script that wants a tab stop or a border must write it
        // here. The style operand is required, unlike in the keyword statements.
        item.style = change.appliedTo(kControlStyle, item.kind);
        return true;
    }

    bool menu(const std::string& name) {
        MenuTemplate menu;
        menu.name = name;
        if (!menuBlock(menu.items)) return false;
        parsed_.menus.push_back(std::move(menu));
        return true;
    }

    // Reads one level of a menu. Through menuEntry() it calls itself for each POPUP, and each
    // level keeps its own opening line for the missing END message.
    bool menuBlock(std::vector<MenuItemTemplate>& items) {
        int openedLine = 0;
        if (!openBlock(openedLine)) return false;
        for (bool ended = false;;) {
            if (!blockEnds(openedLine, ended)) return false;
            // An empty block is accepted and gives a menu or popup without items.
            if (ended) return true;
            if (!menuEntry(items)) return false;
        }
    }

    bool menuEntry(std::vector<MenuItemTemplate>& items) {
        const Token& keyword = peek();
        MenuItemTemplate item;
        if (atWord("POPUP")) {
            take();
            item.flags = MF_POPUP;
            // Options add to MF_POPUP rather than replace it. They come before the block, and the
            // children go into this item before it is moved to its parent's list.
            if (!text(item.text, "popup text") || !menuOptions(item.flags) || !menuBlock(item.children)) return false;
        } else if (atWord("MENUITEM")) {
            take();
            // A separator takes neither text, number nor options.
            if (atWord("SEPARATOR")) {
                take();
                item.flags = MF_SEPARATOR;
            } else {
                int id = 0;
                if (!text(item.text, "menu item text") || !comma() || !integer(id, "command number")) return false;
                // Tested before the conversion, since -1 would become a huge unsigned number.
                if (id < 0) return fail(keyword, "a menu command number cannot be negative");
                item.id = static_cast<UINT>(id);
                if (!menuOptions(item.flags)) return false;
            }
        } else if (keyword.kind == TokenKind::Word) {
            return fail(keyword, "unknown keyword " + shown(keyword));
        } else {
            return failExpected("POPUP, MENUITEM or END");
        }
        items.push_back(std::move(item));
        return true;
    }

    // [,] GRAYED [,] CHECKED ...
    bool menuOptions(UINT& flags) {
        while (true) {
            // The comma before an option may be left out, but one that is written must be followed
            // by an option. So after "Save", 3, GRAYED the loop ends at the next token, while
            // "Save", 3, followed by MENUITEM is a fault.
            const bool afterComma = peek().kind == TokenKind::Comma;
            if (afterComma) take();
            if (atWord("GRAYED")) {
                flags |= MF_GRAYED;
            } else if (atWord("CHECKED")) {
                flags |= MF_CHECKED;
            } else if (afterComma) {
                return failExpected("GRAYED or CHECKED");
            } else {
                // The token that ended the list is not consumed; the caller reads it as the next
                // entry or as the start of the popup's block.
                return true;
            }
            take();
        }
    }

    const std::vector<Token>& tokens_;
    const ResourceFiles& files_;
    const ResourceSet& existing_;
    ResourceSet& parsed_;
    std::string& error_;
    std::size_t pos_ = 0;
};

// Moves the elements, so `from` is left with emptied-out resources and should not be read
// afterwards.
template <class Resource>
void Append(std::vector<Resource>& to, std::vector<Resource>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

bool ParseResourceScript(std::string_view script, const ResourceFiles& files, ResourceSet& out, std::string& error) {
    std::vector<Token> tokens;
    if (!TokenizeResourceScript(script, tokens, error)) return false;
    // Parsing fills a separate set, so a script with a fault anywhere adds nothing to `out`. The
    // parser still sees `out`, to refuse names already present there.
    ResourceSet parsed;
    if (!ScriptParser(tokens, files, out, parsed, error).run()) return false;
    Append(out.dialogs, parsed.dialogs);
    Append(out.menus, parsed.menus);
    Append(out.bitmaps, parsed.bitmaps);
    Append(out.icons, parsed.icons);
    return true;
}
