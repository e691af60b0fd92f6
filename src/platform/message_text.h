// Text travels through a message's LPARAM as the address of a std::string_view (in) or a
// std::string (out), as Windows passes a string pointer.
#pragma once

#include <string>
#include <string_view>

#include "platform/win_types.h"

inline LPARAM TextInParam(const std::string_view& text) { return reinterpret_cast<LPARAM>(&text); }
inline std::string_view TextInOf(LPARAM param) {
    return param ? *reinterpret_cast<const std::string_view*>(param) : std::string_view();
}
inline LPARAM TextOutParam(std::string* text) { return reinterpret_cast<LPARAM>(text); }
inline std::string* TextOutOf(LPARAM param) { return reinterpret_cast<std::string*>(param); }
