// The national RDA tables of RDAS.DAT and each user's personal table in rdas.dbs.
#pragma once

#include <string>

#include "platform/win_types.h"

constexpr const char* kRdaTableFileName = "RDAS.DAT";

// The systems carry the numbers of their menu commands.
enum RdaSystem : int {
    RdaNas = 12,
    RdaUnitedStates = 13,
    RdaCanadian = 14,
    RdaWorldHealth = 15,
    RdaAustralian = 16,
    RdaBritish = 17,
    RdaPersonal = 18,
};

// Loads the table of a national system (12 to 17) for gUser into gRdas; 18 does nothing and
// succeeds. Answers 0, or kStatusFailed when RDAS.DAT cannot be opened.
int LoadRdaSystem(int system);
// Loads gUser's personal table, or the default system when there is none (with a message when
// `owner` is a window).
int LoadPersonalRdas(HWND owner);
// Stores gRdas as gUser's record in rdas.dbs.
int SavePersonalRdas();
// Removes the personal table of the user `name` from rdas.dbs (nothing when there is none).
int DeletePersonalRdas(const char* name);
// "RDA SYSTEM: " and the name of gOptions.rdaSystem.
std::string RdaSystemLine();

BOOL RDASDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
