/*
 * Draws focus marks over the underlying style, which still paints whatever is not a focus
 * rectangle. Focus rectangles are replaced by a dotted highlight outline, while a focused button
 * or item view is first painted by the base style and then framed.
 */
#include "drivers/qt/focus_style.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOption>

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        painter->save();
        painter->setPen(QPen(option->palette.highlight().color(), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // drawRect() reaches one pixel past the given width and height, hence the -1.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    if (element == PE_PanelButtonCommand && (option->state & State_HasFocus)) {
        QStyleOptionButton marked;
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            marked = *button;
        } else {
            static_cast<QStyleOption&>(marked) = *option;
        }
        // Many styles show focus only with this flag; option is const, so it is set on a copy.
        marked.state |= State_KeyboardFocusChange;
        QProxyStyle::drawPrimitive(element, &marked, painter, widget);
        painter->save();
        painter->setPen(QPen(option->palette.highlight().color(), 2));
        painter->drawRect(option->rect.adjusted(1, 1, -2, -2));
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A list with the focus is framed in the highlight, so two lists side by side differ.
    if (element == PE_Frame && qobject_cast<const QAbstractItemView*>(widget) && widget->hasFocus()) {
        painter->save();
        painter->setPen(QPen(option->palette.highlight().color(), 2));
        painter->setBrush(Qt::NoBrush);
        // A 2-pixel pen straddles its line: at width 100 the lines lie at 1 and 99, and the
        // strokes cover 0 to 2 and 98 to 100.
        painter->drawRect(option->rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }
}
