#pragma once

#include <string>

namespace fooddb {

// A computed amount as stored: at most three decimals, no trailing zeros, "0" for nothing.
std::string ValueText(double amount);

}  // namespace fooddb
