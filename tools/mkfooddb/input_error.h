#pragma once

#include <stdexcept>
#include <string>

namespace fooddb {

// Refused input or an inconsistent result; the message names the file and row at fault.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void Refuse(const std::string& where, const std::string& problem) {
    throw InputError(where + ": " + problem);
}

}  // namespace fooddb
