// The report prints to a PDF file named by the profile, through the Qt printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/main_window.h"
#include "common/printing.h"
#include "common/report.h"
#include "platform/windows.h"
#include "qt/desktop_run.h"
#include "resources/quorvin_resources.h"
#include "support/working_directory.h"

namespace {

QString PdfText(const QString& file) {
    QProcess convert;
    convert.start("pdftotext", {file, "-"});
    if (!convert.waitForFinished(30000)) return QString();
    return QString::fromUtf8(convert.readAllStandardOutput());
}

LRESULT REPORTWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// The planner's entry registers its class only when no program ran before it in the process, so
// this window stands in for its main window.
int ReportWinMain(HINSTANCE instance, HINSTANCE, const std::string&, int showCommand) {
    constexpr const char* kClass = "ReportPrinting";
    if (!GetClassInfo(instance, kClass, nullptr)) {
        WNDCLASS wc;
        wc.lpfnWndProc = REPORTWNDPROC;
        wc.hInstance = instance;
        wc.hbrBackground = GetStockBrush(WHITE_BRUSH);
        wc.lpszClassName = kClass;
        RegisterClass(wc);
    }
    gInstance = instance;
    gMainWindow = CreateWindow(kClass, "Report", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, HWND(),
                               HMENU(), instance);
    ShowWindow(gMainWindow, showCommand);
    MSG msg;
    while (GetMessage(&msg, HWND(), 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

class ReportPdf : public ::testing::Test {
protected:
    void SetUp() override {
        WorkingDirectory::Write("win.ini", "[windows]\ndevice=Report,pdf,report.pdf\n");
        setenv("QUORVIN_WINDIR", std::filesystem::current_path().c_str(), 1);
    }
    void TearDown() override { unsetenv("QUORVIN_WINDIR"); }

    WorkingDirectory directory;
};

TEST_F(ReportPdf, EveryLinePrintsInOrderWithAsManyLinesAPageAsTheFontAllows) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    int result = -1;
    int linesPerPage = 0;
    TestApplication();
    QtDriver driver;
    // Once, at the main loop's first wait: the steps of DesktopRun would run again inside the
    // abort procedure's look for input and close the printing dialog.
    QTimer::singleShot(0, [&] {
        gReport.lineCount = 0;
        for (int line = 1; line <= kReportLines; ++line) ReportAppend("Report line " + std::to_string(line));
        HDC printer = GetPrinterDC();
        if (printer) {
            TEXTMETRIC metrics;
            GetTextMetrics(printer, &metrics);
            linesPerPage = GetDeviceCaps(printer, VERTRES) / (metrics.tmHeight + metrics.tmExternalLeading);
            DeleteDC(printer);
        }
        result = PrintBuffer(gMainWindow);
        driver.windowWidget(gMainWindow)->close();
    });
    // A failure would wait in its message box: close it so that the run ends and the test says so.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    watchdog.start(60000);
    EXPECT_EQ(RunProgram(driver, QuorvinResources(), ReportWinMain), 0);
    ResetWindowing();
    EXPECT_EQ(result, 0);
    ASSERT_GT(linesPerPage, 1);
    ASSERT_LT(linesPerPage, kReportLines) << "the report should need more than one page";

    EXPECT_FALSE(std::filesystem::exists("report.pdf.partial"));
    QStringList pages = PdfText("report.pdf").split(QChar('\f'), Qt::SkipEmptyParts);
    int pageCount = (kReportLines + linesPerPage - 1) / linesPerPage;
    ASSERT_EQ(pages.size(), pageCount);
    int next = 1;
    for (int page = 0; page < pageCount; ++page) {
        QStringList lines = pages[page].split(QChar('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), std::min(linesPerPage, kReportLines - page * linesPerPage)) << "page " << page + 1;
        for (const QString& line : lines) {
            EXPECT_EQ(line.trimmed().toStdString(), "Report line " + std::to_string(next++));
        }
    }
}

}  // namespace
