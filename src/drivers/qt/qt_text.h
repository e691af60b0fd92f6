// Program text is 8-bit ANSI; Latin-1 keeps every byte on its way through Qt and back.
#pragma once

#include <QString>
#include <string>
#include <string_view>

inline QString ToQString(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) { return text.toLatin1().toStdString(); }
