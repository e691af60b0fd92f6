// printf-style formatting into a string of any length.
#pragma once

#include <string>

[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
