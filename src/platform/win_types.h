// Handles, message numbers and styles of the windowing layer, in Windows' own vocabulary.
#pragma once

#include <cstdint>
#include <string>

using BOOL = int;
using UINT = std::uint32_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using WPARAM = std::uint32_t;
using LPARAM = std::int64_t;
using LRESULT = std::int64_t;
using COLORREF = std::uint32_t;

// BOOL is a plain int: a condition takes any non-zero value as true, while a comparison with TRUE
// matches only 1.
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// A small typed handle: 0 is "none". Each kind of object gets its own type so a window can
// never be passed where a pen is expected.
template <class Tag>
struct Handle {
    // The tag types are only declared, never defined; they exist to make each Handle a distinct
    // type.
    std::uint32_t value = 0;
    constexpr Handle() = default;
    // Explicit, so a bare number never turns into a handle unnoticed; a control number passed
    // where an HMENU is expected has to be written HMENU(7).
    constexpr explicit Handle(std::uint32_t v) : value(v) {}
    // Explicit as well: `if (window)` works, but a handle cannot slip into arithmetic or be
    // compared with a handle of another kind.
    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(Handle a, Handle b) { return a.value == b.value; }
    friend constexpr bool operator!=(Handle a, Handle b) { return a.value != b.value; }
    // Lets handles serve as keys in ordered containers; the order is that of the numbers.
    friend constexpr bool operator<(Handle a, Handle b) { return a.value < b.value; }
};

using HWND = Handle<struct WindowTag>;
using HMENU = Handle<struct MenuTag>;
using HDC = Handle<struct DeviceContextTag>;
using HFONT = Handle<struct FontTag>;
using HPEN = Handle<struct PenTag>;
using HBRUSH = Handle<struct BrushTag>;
using HBITMAP = Handle<struct BitmapTag>;
using HCURSOR = Handle<struct CursorTag>;
using HICON = Handle<struct IconTag>;
using HINSTANCE = Handle<struct InstanceTag>;

// A window handle travels in an LPARAM (WM_COMMAND, WM_VSCROLL) as its number.
inline LPARAM HandleToLParam(HWND w) { return static_cast<LPARAM>(w.value); }
// Keeps the low 32 bits, which is all HandleToLParam puts in; 0 comes back as the "none" handle.
inline HWND LParamToHandle(LPARAM l) { return HWND(static_cast<std::uint32_t>(l)); }

// LOWORD and HIWORD undo MAKELONG: MAKELONG(7, 3) is 0x00030007, whose low word is 7 and high word
// 3.
constexpr WORD LOWORD(DWORD v) { return static_cast<WORD>(v & 0xFFFFu); }
constexpr WORD HIWORD(DWORD v) { return static_cast<WORD>((v >> 16) & 0xFFFFu); }
// The high word is widened before the shift; a WORD would be promoted to int, and 0x8000 or more
// shifted by 16 does not fit a 32-bit int.
constexpr DWORD MAKELONG(WORD lo, WORD hi) { return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16); }
// Red sits in the lowest byte, so RGB(255, 128, 0) is 0x000080FF, not 0xFF8000. Each part is
// masked, not clamped: 256 becomes 0.
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return c & 0xFF; }
constexpr int GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

struct POINT {
    int x = 0;
    int y = 0;
};

struct SIZE {
    int cx = 0;
    int cy = 0;
};

struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // Compares all four edges, and gives != as well; POINT and SIZE have no such operator.
    friend bool operator==(const RECT&, const RECT&) = default;
};

// The handle needs no initialiser, as Handle starts at 0; a fresh MSG is therefore a WM_NULL for
// no window.
struct MSG {
    HWND hwnd;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase = FALSE;
    RECT rcPaint;
};

// Height is ascent plus descent. External leading is not part of it, so lines advance by tmHeight
// + tmExternalLeading: 20 + 0 on the text printer.
struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
};

// A document to print (StartDoc).
struct DOCINFO {
    std::string docName;
};

// A printer the person picked: the three parts of a profile "device" value.
struct PrinterChoice {
    // These follow the order of the profile value, while CreateDC takes the driver first and the
    // device second; passing them in member order would swap the two.
    std::string device;
    std::string driver;
    std::string port;
};

using WindowProcedure = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DialogProcedure = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using AbortProcedure = BOOL (*)(HDC, int);

// The names are held by value despite their pointer-style prefixes, so a copy of the structure
// does not depend on the caller's buffers.
struct WNDCLASS {
    UINT style = 0;
    WindowProcedure lpfnWndProc = nullptr;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    std::string lpszMenuName;
    std::string lpszClassName;
};

// ---- messages -------------------------------------------------------------------------------
constexpr UINT WM_NULL = 0x0000;
// A procedure that answers -1 to this refuses the window, and CreateWindowFromSpec then returns 0.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
// Numbers from here up are for a program's own messages. Those the platform defines, control
// messages and WM_DIALOGKEY included, stay below it so that they cannot clash.
constexpr UINT WM_USER = 0x0400;

// WM_SIZE kinds
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;

// Keys carried by WM_KEYDOWN
constexpr WPARAM VK_TAB = 0x09;
constexpr WPARAM VK_RETURN = 0x0D;
constexpr WPARAM VK_ESCAPE = 0x1B;
// Page Up and Page Down, under Windows' names for them.
constexpr WPARAM VK_PRIOR = 0x21;
constexpr WPARAM VK_NEXT = 0x22;
constexpr WPARAM VK_UP = 0x26;
constexpr WPARAM VK_DOWN = 0x28;

// Sent to a dialog before the dialog manager acts on a key: wParam the key (VK_*) with
// DIALOGKEY_SHIFT when Shift was held, lParam the control with the focus. A procedure that
// answers TRUE has taken the key; otherwise Tab moves the focus, the arrows move within a group
// or a list, Enter gives the default button.
constexpr UINT WM_DIALOGKEY = 0x03F1;
// The first bit above the word that holds the key: Shift+Tab travels as 0x10009, which the two
// helpers below split into 0x09 and true.
constexpr WPARAM DIALOGKEY_SHIFT = 0x10000;
inline WPARAM GET_DIALOGKEY_KEY(WPARAM w) { return w & 0xFFFF; }
inline bool GET_DIALOGKEY_SHIFT(WPARAM w) { return (w & DIALOGKEY_SHIFT) != 0; }

// WM_COMMAND packing: LOWORD(wParam) control or menu number, HIWORD(wParam) notification code,
// lParam the control's handle (0 for menus).
inline WORD GET_WM_COMMAND_ID(WPARAM w) { return LOWORD(w); }
// EN_CHANGE (0x0300) from control 12 arrives as 0x0300000C. A wParam that is just a control
// number, such as 7, reads as code 0, which is BN_CLICKED.
inline WORD GET_WM_COMMAND_CMD(WPARAM w) { return HIWORD(w); }
// WM_VSCROLL / WM_HSCROLL packing: LOWORD(wParam) code, HIWORD(wParam) thumb position (signed),
// lParam the scroll bar control's handle (0 for the window's own bars).
inline int GET_WM_SCROLL_CODE(WPARAM w) { return LOWORD(w); }
// The 16-bit signed cast keeps negative positions: a high word of 0xFFFE gives -2, where the plain
// word would give 65534.
inline int GET_WM_SCROLL_POS(WPARAM w) { return static_cast<std::int16_t>(HIWORD(w)); }

constexpr UINT IDOK = 1;
constexpr UINT IDCANCEL = 2;
constexpr UINT IDABORT = 3;
constexpr UINT IDRETRY = 4;
constexpr UINT IDIGNORE = 5;
constexpr UINT IDYES = 6;
constexpr UINT IDNO = 7;

// ---- notifications --------------------------------------------------------------------------
constexpr WORD BN_CLICKED = 0;
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;
constexpr WORD LBN_SETFOCUS = 4;
constexpr WORD LBN_KILLFOCUS = 5;

// ---- control messages -----------------------------------------------------------------------
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_INSERTSTRING = 0x0181;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETSEL = 0x0185;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETSEL = 0x0187;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_FINDSTRING = 0x018F;
constexpr UINT LB_GETSELCOUNT = 0x0190;
constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;

constexpr LRESULT LB_OKAY = 0;
// Item indexes start at 0, so 0 may be a good answer and a failure has to be looked for as a
// negative one.
constexpr LRESULT LB_ERR = -1;
// A comparison with LB_ERR alone misses this value; a test for < 0 catches both.
constexpr LRESULT LB_ERRSPACE = -2;

// ---- window and control styles --------------------------------------------------------------
constexpr DWORD WS_OVERLAPPED = 0x00000000;
// WS_OVERLAPPED is 0 and cannot be found with a mask: a window is overlapped when neither WS_POPUP
// nor WS_CHILD is set.
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
// Contains the WS_BORDER bit, so `style & WS_CAPTION` is non-zero for a window with just a border;
// compare the masked value with WS_CAPTION to find a caption.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
// This and WS_MAXIMIZEBOX reuse the bits of WS_GROUP and WS_TABSTOP. The boxes belong to framed
// windows and the other pair to controls, so the kind of window must be known before the bit is
// read.
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// Adds up to 0x00CF0000; WS_VISIBLE is not in it.
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// The low 16 bits belong to the window's class, and the same bit differs from one to the next:
// 0x0080 is DS_MODALFRAME on a dialog but ES_AUTOHSCROLL on an edit field.
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_SETFONT = 0x0040;

constexpr DWORD BS_PUSHBUTTON = 0x0;
constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
constexpr DWORD BS_CHECKBOX = 0x2;
constexpr DWORD BS_AUTOCHECKBOX = 0x3;
constexpr DWORD BS_RADIOBUTTON = 0x4;
constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
constexpr DWORD BS_GROUPBOX = 0x7;
// Button types are numbers, not flags: BS_AUTOCHECKBOX (3) has the bits of both types 1 and 2.
// Mask the style with this, then compare for equality.
constexpr DWORD BS_TYPEMASK = 0xF;

constexpr DWORD ES_LEFT = 0x0;
constexpr DWORD ES_CENTER = 0x1;
constexpr DWORD ES_RIGHT = 0x2;
constexpr DWORD ES_MULTILINE = 0x4;
constexpr DWORD ES_UPPERCASE = 0x8;
constexpr DWORD ES_AUTOVSCROLL = 0x40;
constexpr DWORD ES_AUTOHSCROLL = 0x80;
constexpr DWORD ES_READONLY = 0x800;
constexpr DWORD ES_WANTRETURN = 0x1000;  // a multi-line field takes Enter as a line break

constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
// Mixes list box bits with general window bits, 0x00A00003 in all, so it brings a border and a
// vertical scroll bar along with sorting.
constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

constexpr DWORD SS_LEFT = 0x0;
constexpr DWORD SS_CENTER = 0x1;
constexpr DWORD SS_RIGHT = 0x2;

constexpr DWORD SBS_HORZ = 0x0;
constexpr DWORD SBS_VERT = 0x1;

// Class styles
constexpr UINT CS_VREDRAW = 0x0001;
// Height changes are the concern of CS_VREDRAW, width changes of this one; a class may combine
// them.
constexpr UINT CS_HREDRAW = 0x0002;

// ShowWindow
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

// The cast turns the unsigned literal into the lowest int, -2147483648, which no real position or
// size would use.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// Scroll bars
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_LINEUP = 0;
// The horizontal codes share their numbers with the vertical ones, so one handler can serve both
// bars; a switch with cases for both SB_LINEUP and SB_LINELEFT does not compile.
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_LEFT = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_RIGHT = 7;
constexpr int SB_ENDSCROLL = 8;

// Menus
constexpr UINT MF_BYCOMMAND = 0x0000;
// Zero flags stand for the absence of others and cannot be tested with a mask; an item is enabled
// when MF_GRAYED and MF_DISABLED are both clear.
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
// Every bit is set, so compare with this before testing flags: masked with MF_CHECKED, a missing
// item would look checked.
constexpr UINT MENU_ITEM_MISSING = 0xFFFFFFFFu;  // GetMenuState / CheckMenuItem on an unknown item

// Message boxes
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
// The button set and the icon are numbers in separate fields: MB_YESNO | MB_ICONQUESTION is
// 0x0024, from which this mask takes 4 and MB_ICONMASK takes 0x20.
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
// Compare the masked value for equality: MB_ICONEXCLAMATION (0x30) has the bits of both
// MB_ICONHAND and MB_ICONQUESTION.
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;

// Cursors
constexpr int IDC_ARROW = 32512;
constexpr int IDC_WAIT = 32514;

// GDI
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr int PS_SOLID = 0;
constexpr int PS_DOT = 2;
constexpr int PS_NULL = 5;
constexpr int WHITE_BRUSH = 0;
// Stock objects share one numbering: brushes up to 5, pens 6 to 8, fonts from 11. The PS_ pen
// styles above are a separate series, so PS_NULL and NULL_BRUSH are both 5.
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int SYSTEM_FIXED_FONT = 16;
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr int MM_TEXT = 1;

// GetDeviceCaps
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
// Dividing a resolution by these gives inches: the text printer's 1320 / 120 makes a page 11
// inches high.
constexpr int LOGPIXELSY = 90;

// Printing results
constexpr int SP_ERROR = -1;

// WinHelp
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
