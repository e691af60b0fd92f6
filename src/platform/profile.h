// Where the system profile (win.ini) comes from. Reads are in windows.h (GetProfileString).
#pragma once

#include <functional>
#include <string>

// The profile is "win.ini" in QUORVIN_WINDIR when that is set, else in the per-user configuration
// directory. A scripted run with no QUORVIN_WINDIR uses an empty profile instead.
void UseSystemProfile();
void UseEmptyProfileUnlessWindirSet();
// The path of the profile file in use, empty for an empty profile.
std::string ProfilePath();

// Asked for the "device" key of "windows" when the profile has none, as Windows set-up would have
// written it ("device,driver,port"); empty when the system has no default printer.
void SetDefaultDeviceProvider(std::function<std::string()> provider);
