// The desktop's style with the keyboard focus always marked, and marked plainly, as Windows
// dialogs mark it: not only after a first Tab, and not as a faint tint.
#pragma once

#include <QProxyStyle>

class FocusStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};
