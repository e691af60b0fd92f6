/*
 * Prints short documents through the text printer drivers to a file in a temporary directory, then
 * checks the pages kept in memory, the file and the number of abort calls. The Print helper runs
 * the usual sequence of StartDoc, TextOut, EndPage and EndDoc and stops at the first failure. An
 * abort procedure with a settable answer lets a test break a job off at a chosen step. Two further
 * tests cover help files and copying a bitmap from a memory context to the window.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core_fixture.h"
#include "platform/text_printer.h"

namespace {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps line ends as they were written, so the page text can be compared exactly.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The abort procedure receives no pointer of the caller's own, so its count and its answer live in
// globals that SetUp puts back for each test.
int gAbortCalls = 0;
BOOL gAbortAnswer = TRUE;
BOOL CountingAbort(HDC, int) {
    ++gAbortCalls;
    return gAbortAnswer;
}

class CorePrintingTest : public CoreTest {
protected:
    fs::path directory;
    fs::path port;

    void SetUp() override {
        CoreTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        directory = fs::temp_directory_path() / ("core_printing_" + std::to_string(::getpid()));
        fs::create_directories(directory);
        port = directory / "out.txt";
        gAbortCalls = 0;
        gAbortAnswer = TRUE;
    }
    void TearDown() override {
        fs::remove_all(directory);
        CoreTest::TearDown();
    }

    // Prints `lines` lines, as many a page as the printer's page and font allow. Answers whether
    // every step succeeded.
    bool Print(const std::string& driverName, int lines) {
        HDC printer = CreateDC(driverName, "Printer", port.string());
        if (!printer) return false;
        SetAbortProc(printer, CountingAbort);
        TEXTMETRIC metrics;
        GetTextMetrics(printer, &metrics);
        int height = metrics.tmHeight + metrics.tmExternalLeading;
        // The division rounds down, so a line that would fit only in part moves to the next page.
        int perPage = GetDeviceCaps(printer, VERTRES) / height;
        bool ok = StartDoc(printer, DOCINFO{"Quorvin"}) > 0;
        for (int line = 0; ok && line < lines; line += perPage) {
            for (int k = 0; k < perPage && line + k < lines; ++k)
                TextOut(printer, 0, k * height, "line " + std::to_string(line + k + 1));
            ok = EndPage(printer) > 0;
        }
        // EndDoc is called only for a job whose pages all went through, while the context is
        // deleted either way.
        if (ok) ok = EndDoc(printer) > 0;
        DeleteDC(printer);
        return ok;
    }
};

TEST_F(CorePrintingTest, SixtySixLinesFillOnePageAndSixtySevenTwo) {
    ASSERT_TRUE(Print("text", 66));
    EXPECT_EQ(1u, LastTextPrintJob().size());
    EXPECT_EQ(66u, LastTextPrintJob()[0].size());
    EXPECT_EQ(2, gAbortCalls);  // the start of the document and the end of each page
    // The count starts again so that the 3 below belongs to the second job alone: one start and
    // two page ends.
    gAbortCalls = 0;
    ASSERT_TRUE(Print("text", 67));
    ASSERT_EQ(2u, LastTextPrintJob().size());
    EXPECT_EQ(LastTextPrintJob()[1], (std::vector<std::string>{"line 67"}));
    std::string file = ReadFile(port);
    EXPECT_EQ(0u, file.find("--- page 1 ---\nline 1\nline 2\n"));
    EXPECT_NE(std::string::npos, file.find("line 66\n--- page 2 ---\nline 67\n"));
    EXPECT_EQ(3, gAbortCalls);
}

TEST_F(CorePrintingTest, FailingDriversLeaveNoFile) {
    EXPECT_FALSE(Print("text-fail-start", 10));
    EXPECT_TRUE(LastTextPrintJob().empty());
    // 66 lines need only one page, so this driver's failure on page 2 is not reached.
    EXPECT_TRUE(Print("text-fail-page2", 66));
    // The successful job left its file here; without the removal the last check would find that
    // one.
    fs::remove(port);
    // 140 lines would take three pages of 66, 66 and 8. The job breaks at the second, which still
    // counts among the pages kept.
    EXPECT_FALSE(Print("text-fail-page2", 140));
    EXPECT_EQ(2u, LastTextPrintJob().size());
    EXPECT_FALSE(fs::exists(port));
}

TEST_F(CorePrintingTest, AbortProcedureAnsweringFalseAbandonsTheJob) {
    gAbortAnswer = FALSE;
    HDC printer = CreateDC("text", "Printer", port.string());
    SetAbortProc(printer, CountingAbort);
    EXPECT_EQ(SP_ERROR, StartDoc(printer, DOCINFO{"Quorvin"}));
    // A refused StartDoc leaves the context usable, so the same one can start a job again.
    gAbortAnswer = TRUE;
    ASSERT_GT(StartDoc(printer, DOCINFO{"Quorvin"}), 0);
    TextOut(printer, 0, 0, "one");
    gAbortAnswer = FALSE;
    EXPECT_EQ(SP_ERROR, EndPage(printer));
    // The refusal at EndPage has already ended the job, so there is none left for EndDoc to
    // finish.
    EXPECT_EQ(SP_ERROR, EndDoc(printer));
    DeleteDC(printer);
    EXPECT_FALSE(fs::exists(port));
}

TEST_F(CorePrintingTest, UnknownPrinterDriversAreTheDriversToOpen) {
    // FakeDriver opens no printers, so a name other than the text drivers' yields an empty
    // context.
    EXPECT_FALSE(CreateDC("laser", "Printer", "LPT1:"));
}

TEST_F(CorePrintingTest, HelpIsShownOnlyWhenItsFileCanBeRead) {
    fs::path help = directory / "diethelp.hlp";
    EXPECT_FALSE(WinHelp(HWND(), help.string(), HELP_INDEX, 0));
    EXPECT_TRUE(driver.helpCalls.empty());
    // The stream is a temporary, so the file is written and closed before the next statement looks
    // for it.
    std::ofstream(help) << "help";
    EXPECT_TRUE(WinHelp(HWND(), help.string(), HELP_INDEX, 0));
    EXPECT_TRUE(WinHelp(HWND(), help.string(), HELP_QUIT, 0));
    EXPECT_EQ(driver.helpCalls, (std::vector<std::string>{"show " + help.string(), "close " + help.string()}));
}

TEST_F(CorePrintingTest, MemoryContextCopiesItsBitmapOntoTheWindow) {
    BitmapResource picture;
    picture.name = "Title";
    picture.width = 4;
    picture.height = 2;
    resources.bitmaps.push_back(picture);
    CreateMain();
    // The resource is named "Title"; loading "TITLE" shows that letter case does not matter.
    HBITMAP bitmap = LoadBitmap(GetProgramInstance(), "TITLE");
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(4, GetBitmapSize(bitmap).cx);
    HDC window = GetDC(main);
    HDC memory = CreateCompatibleDC(window);
    SelectObject(memory, bitmap);
    EXPECT_TRUE(BitBlt(window, 10, 20, 4, 2, memory, 0, 0, SRCCOPY));
    DeleteDC(memory);
    ReleaseDC(main, window);
    EXPECT_EQ(driver.surface.calls.back(), "bitmap Title 10 20 4 2");
}
}  // namespace
