/*
 * Carries out the install dialog's begin button: it checks the source drive, settles the
 * destination directory, then launches copyall.bat from the source drive. A refused source, a
 * directory that cannot be made or a failed launch shows a message and leaves the dialog open for
 * another try. Declining to copy over a directory, or a successful launch, ends the dialog.
 */
#include "install/begin_installation.h"

#include <cctype>
#include <string>

#include "install/format.h"
#include "install/install_dialog.h"
#include "install/install_window.h"
#include "install/message_dialog.h"
#include "platform/dos.h"
#include "platform/exec.h"
#include "platform/windows.h"

namespace {

constexpr int kFieldRead = 80;  // up to 79 characters
constexpr UINT kWarning = MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL;

bool IsSourceDrive(const char* source) {
    // An empty field gives a NUL here and is refused. The cast matters because toupper is
    // undefined for negative char values.
    const int letter = std::toupper(static_cast<unsigned char>(source[0]));
    return letter == 'A' || letter == 'B';
}

// Makes sure the destination exists; false when the installation is not to go on (the dialog has
// then been dealt with).
bool PrepareDestination(HWND dialog, const char* destination) {
    // Changing into the directory doubles as the test that it exists, so success moves the current
    // directory; creation is tried when the change fails.
    if (DosChangeDirectory(destination) == 0) {
        const int answer = MessageBox(dialog, Format("Copy over the existing files in %s?", destination),
                                      "DIRECTORY ALREADY EXISTS", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
        if (answer == IDNO) {
            EndDialog(dialog, IDCANCEL);
            return false;
        }
    } else if (DosMakeDirectory(destination) != 0) {
        MessageBox(dialog, Format("Unable to create the directory %s", destination), "INPUT ERROR", kWarning);
        SetDlgItemText(dialog, kDestinationField, "C:\\QUORVIN");
        return false;
    }
    return true;
}

}  // namespace

void BeginInstallation(HWND dialog) {
    char source[kFieldRead];
    GetDlgItemText(dialog, kSourceField, source, kFieldRead);
    if (!IsSourceDrive(source)) {
        MessageBox(dialog, "You must copy FROM drive 'A' or 'B'", "INPUT ERROR", kWarning);
        SetDlgItemText(dialog, kSourceField, "A");
        return;
    }

    char destination[kFieldRead];
    GetDlgItemText(dialog, kDestinationField, destination, kFieldRead);
    // Remembered before PrepareDestination, whose test can change the current directory, and
    // restored once it returns true.
    char remembered[kDosDirectoryMax + 1];
    DosGetCurrentDirectory(remembered, sizeof remembered);
    if (!PrepareDestination(dialog, destination)) {
        return;
    }
    DosChangeDirectory(remembered);

    // Source "A" and destination "C:\QUORVIN" give "A:\copyall.bat A:\*.* C:\QUORVIN".
    const std::string commandLine = Format("%s:\\copyall.bat %s:\\*.* %s", source, source, destination);
    EnableWindow(gInstallWindow, FALSE);
    const UINT result = WinExec(commandLine, SW_SHOWNORMAL);
    // Enabled again before the result is tested, so the failure path does not leave the window
    // disabled.
    EnableWindow(gInstallWindow, TRUE);
    // WinExec reports failure as a value below 32, which the message shows as the error number.
    if (result < 32) {
        MessageBox(dialog,
                   Format("Unable to COPY all the Quorvin files to %s %d", destination, static_cast<int>(result)),
                   "DISK COPYING ERROR", kWarning);
        return;
    }

    DialogBox(GetProgramInstance(), "MESSAGE", dialog, MESSAGEDIALOGPROC);
    EndDialog(dialog, IDOK);
}
