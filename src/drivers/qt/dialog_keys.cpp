#include "drivers/qt/dialog_keys.h"

namespace {
bool IsSingleLineEdit(const WindowState& state) {
    return state.kind == WindowKind::Edit && !(state.style & ES_MULTILINE);
}

// Lists and multi-line fields move their own caret; a one-line field or a radio button has none to
// move, so the dialog (or the editor it belongs to) takes the key.
std::optional<DialogKey> RoutedArrow(const WindowState* focused, WPARAM key) {
    if (!focused) return std::nullopt;
    if (IsSingleLineEdit(*focused)) return DialogKey{key};
    if (focused->isRadioButton() && (key == VK_UP || key == VK_DOWN)) return DialogKey{key};
    return std::nullopt;
}
}  // namespace

std::optional<DialogKey> DialogKeyFor(const QKeyEvent& event, const WindowState* focused) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Backtab && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
        return DialogKey{VK_TAB, true};
    }
    if (modifiers != Qt::NoModifier) return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focused && focused->takesEnter()) return std::nullopt;
        return DialogKey{VK_RETURN};
    case Qt::Key_Escape: return DialogKey{VK_ESCAPE};
    case Qt::Key_Tab: return DialogKey{VK_TAB};
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Within a group of radio buttons Left and Right go round as Up and Down do.
        if (focused && focused->isRadioButton()) return DialogKey{event.key() == Qt::Key_Left ? VK_UP : VK_DOWN};
        return std::nullopt;
    case Qt::Key_Up: return RoutedArrow(focused, VK_UP);
    case Qt::Key_Down: return RoutedArrow(focused, VK_DOWN);
    case Qt::Key_PageUp: return RoutedArrow(focused, VK_PRIOR);
    case Qt::Key_PageDown: return RoutedArrow(focused, VK_NEXT);
    default: return std::nullopt;
    }
}
