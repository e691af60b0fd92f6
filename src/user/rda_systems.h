// The national RDA tables of RDAS.DAT and each user's personal table in rdas.dbs.
#pragma once

#include <string>

#include "common/menu_commands.h"
#include "platform/win_types.h"

constexpr const char* kRdaTableFileName = "RDAS.DAT";

// The systems carry the numbers of their menu commands.
enum RdaSystem : int {
    RdaNas = CmdUseNasRdas,
    RdaUnitedStates = CmdUseUsRdas,
    RdaCanadian = CmdUseCanadianRdas,
    RdaWorldHealth = CmdUseWhoRdas,
    RdaAustralian = CmdUseAustralianRdas,
    RdaBritish = CmdUseBritishRdas,
    RdaPersonal = CmdUsePersonalRdas,
};

// Loads the table of a national system (RdaNas to RdaBritish) for gUser into gRdas; RdaPersonal
// does nothing and succeeds. Answers 0, or kStatusFailed when RDAS.DAT cannot be opened.
int LoadRdaSystem(int system);
// Loads gUser's personal table, or the default system when there is none (with a message when
// `owner` is a window).
int LoadPersonalRdas(HWND owner);
// Stores gRdas as gUser's record in rdas.dbs.
int SavePersonalRdas();
// Removes the personal table of the user `name` from rdas.dbs (nothing when there is none).
int DeletePersonalRdas(const char* name);
// Removes a table stored under `name` for a user who is not stored (left by a delete cut short),
// before a new user of that name is saved. Answers 0, or kStatusFailed (shown) when it stays.
int DropOrphanedPersonalRdas(const char* name);
// "RDA SYSTEM: " and the name of gOptions.rdaSystem.
std::string RdaSystemLine();

BOOL RDASDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
