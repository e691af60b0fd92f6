// user.dbs: the stored profiles, and the "Open A User" dialog.
#pragma once

#include "common/record_file.h"
#include "platform/win_types.h"
#include "user/user_record_bytes.h"

constexpr const char* kUserFileName = "user.dbs";
inline constexpr RecordFile kUserFile{kUserFileName, kUserFormat};

int SaveUser();
// Reads the record named `name` into gUser.
int OpenUser(const char* name);
// Removes the record from user.dbs and the user's personal RDAs from rdas.dbs.
int DeleteUser(const char* name);

BOOL USEROPENDIALOGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
