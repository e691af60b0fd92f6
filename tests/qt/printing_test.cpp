/*
 * Opens PDF printers through the printing module, runs jobs on them and examines what is left on
 * disk. A test that reads the file first releases the printer, so that the device is finished with
 * it. The remaining cases cover jobs that are abandoned, cannot start or name an unknown driver or
 * queue. Content and paper size are read back with pdftotext and pdfinfo; where a tool is missing,
 * the test skips after its other checks have run.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <memory>
#include <string>

#include "qt/desktop_run.h"
#include "qt/print_module.h"
#include "support/working_directory.h"
#include "two_page_job.h"

namespace {

class PdfPrinting : public ::testing::Test {
protected:
    // The Qt application has to exist before a printer is opened.
    void SetUp() override { TestApplication(); }

    WorkingDirectory directory;
};

TEST_F(PdfPrinting, JobWritesAReadablePdfOfItsPages) {
    std::unique_ptr<PrinterDevice> printer = OpenQtPrinter("pdf", "PDF", "report.pdf");
    ASSERT_NE(printer, nullptr);
    EXPECT_GT(printer->deviceCaps(VERTRES), 1000);
    EXPECT_GT(printer->textMetrics(FontSpec{}).tmHeight, 10);
    ASSERT_TRUE(PrintTwoPages(*printer));
    printer.reset();

    std::string pdf = WorkingDirectory::Read("report.pdf");
    ASSERT_GT(pdf.size(), 500u);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_FALSE(std::filesystem::exists("report.pdf.partial"));
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed; only the header was checked";
    }
    QProcess convert;
    convert.start("pdftotext", {"report.pdf", "-"});
    ASSERT_TRUE(convert.waitForFinished(30000));
    QString text = QString::fromUtf8(convert.readAllStandardOutput());
    EXPECT_TRUE(text.contains("FIRST PAGE LINE")) << text.toStdString();
    EXPECT_TRUE(text.contains("SECOND PAGE LINE")) << text.toStdString();
    // Pages are separated by form feeds.
    EXPECT_EQ(text.count(QChar('\f')), 2) << text.toStdString();
}

TEST_F(PdfPrinting, AbandonedJobLeavesNoFileAndKeepsAnOldOne) {
    WorkingDirectory::Write("report.pdf", "old report");
    std::unique_ptr<PrinterDevice> printer = OpenQtPrinter("pdf", "PDF", "report.pdf");
    ASSERT_NE(printer, nullptr);
    ASSERT_TRUE(printer->startDocument("Quorvin"));
    ASSERT_TRUE(printer->startPage());
    // Puts content on the page, so the job is abandoned with work already done.
    printer->drawText(0, 0, "NEVER FINISHED", FontSpec{}, RGB(0, 0, 0), false, RGB(255, 255, 255));
    printer->abortDocument();
    printer.reset();
    EXPECT_EQ(WorkingDirectory::Read("report.pdf"), "old report");
    // Counts the entries of the directory: the old report must be the only one, which also rules
    // out temporary files under other names.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

TEST_F(PdfPrinting, FileThatCannotBeWrittenFailsTheStartAndNamesTheFile) {
    std::unique_ptr<PrinterDevice> printer = OpenQtPrinter("pdf", "PDF", "no-such-directory/report.pdf");
    ASSERT_NE(printer, nullptr);
    EXPECT_FALSE(printer->startDocument("Quorvin"));
    // A result of 0 from rfind at position 0 means the message starts with this text; the cause
    // that follows the colon is left open.
    EXPECT_EQ(printer->failureCause().rfind("no-such-directory/report.pdf: ", 0), 0u) << printer->failureCause();
    EXPECT_FALSE(printer->startPage());
    EXPECT_FALSE(printer->endDocument());
}

TEST_F(PdfPrinting, UnknownDriversOpenNothingAndAnUnknownQueueFailsItsStart) {
    EXPECT_EQ(OpenQtPrinter("epson9", "LQ", "LPT1:"), nullptr);
    // For the pdf driver the port is the output file, so an empty port leaves nothing to print to.
    EXPECT_EQ(OpenQtPrinter("pdf", "PDF", ""), nullptr);
    // Told as a failure to print, not taken for no printer at all.
    std::unique_ptr<PrinterDevice> queue = OpenQtPrinter("cups", "no queue by this name", "no queue by this name");
    ASSERT_NE(queue, nullptr);
    EXPECT_FALSE(queue->startDocument("Quorvin"));
}

// The locale's paper, with at least 15 mm left unprinted on every side.
TEST_F(PdfPrinting, PagesAreTheLocalesPaperWithWideMargins) {
    std::unique_ptr<PrinterDevice> printer = OpenQtPrinter("pdf", "PDF", "report.pdf");
    ASSERT_NE(printer, nullptr);
    bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    QSizeF paper = letter ? QSizeF(215.9, 279.4) : QSizeF(210, 297);
    int dpi = printer->deviceCaps(LOGPIXELSY);
    ASSERT_GT(dpi, 0);
    // Cuts off the fraction: at 300 dpi, A4 less 30 mm of width is 180 mm, or 2125.98, giving
    // 2125. The 1 added in the upper bounds allows for a device that rounds up.
    auto pixels = [dpi](double millimetres) { return static_cast<int>(millimetres * dpi / 25.4); };
    EXPECT_LE(printer->deviceCaps(HORZRES), pixels(paper.width() - 30) + 1);
    EXPECT_LE(printer->deviceCaps(VERTRES), pixels(paper.height() - 30) + 1);
    // The other limit: top and bottom margins together may not take more than 60 mm, so a tiny
    // printable area would fail too.
    EXPECT_GE(printer->deviceCaps(VERTRES), pixels(paper.height() - 60));
    ASSERT_TRUE(PrintTwoPages(*printer));
    printer.reset();
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
        GTEST_SKIP() << "pdfinfo is not installed; the paper was not read back";
    }
    QProcess info;
    info.start("pdfinfo", {"report.pdf"});
    ASSERT_TRUE(info.waitForFinished(30000));
    QString text = QString::fromUtf8(info.readAllStandardOutput());
    // Sizes are in points, where 8.5 by 11 inches is 612 by 792. The paper's name is accepted as
    // well as the exact figures.
    EXPECT_TRUE(text.contains(letter ? "612 x 792" : "595.276 x 841.89") || text.contains(letter ? "letter" : "A4"))
        << text.toStdString();
}

}  // namespace
