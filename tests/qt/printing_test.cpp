#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <memory>
#include <string>

#include "support/working_directory.h"
#include "drivers/qt/qt_printer.h"
#include "qt/desktop_run.h"

namespace {

class PdfPrinting : public ::testing::Test {
protected:
    void SetUp() override { TestApplication(); }

    // Two pages of text, as the report printing draws them.
    static bool PrintTwoPages(PrinterDevice& printer) {
        FontSpec font;
        bool ok = printer.startDocument("Quorvin") && printer.startPage();
        printer.drawText(0, 0, "FIRST PAGE LINE", font, RGB(0, 0, 0), false, RGB(255, 255, 255));
        ok = ok && printer.endPage() && printer.startPage();
        printer.drawText(0, 0, "SECOND PAGE LINE", font, RGB(0, 0, 0), false, RGB(255, 255, 255));
        return ok && printer.endPage() && printer.endDocument();
    }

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
    printer->drawText(0, 0, "NEVER FINISHED", FontSpec{}, RGB(0, 0, 0), false, RGB(255, 255, 255));
    printer->abortDocument();
    printer.reset();
    EXPECT_EQ(WorkingDirectory::Read("report.pdf"), "old report");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

TEST_F(PdfPrinting, FileThatCannotBeWrittenFailsTheStart) {
    std::unique_ptr<PrinterDevice> printer = OpenQtPrinter("pdf", "PDF", "no-such-directory/report.pdf");
    ASSERT_NE(printer, nullptr);
    EXPECT_FALSE(printer->startDocument("Quorvin"));
    EXPECT_FALSE(printer->startPage());
    EXPECT_FALSE(printer->endDocument());
}

TEST_F(PdfPrinting, UnknownDriversAndQueuesOpenNothing) {
    EXPECT_EQ(OpenQtPrinter("epson9", "LQ", "LPT1:"), nullptr);
    EXPECT_EQ(OpenQtPrinter("pdf", "PDF", ""), nullptr);
    EXPECT_EQ(OpenQtPrinter("cups", "no queue by this name", ""), nullptr);
}

TEST_F(PdfPrinting, DefaultDeviceLineNamesTheQueueTwice) {
    std::string line = DefaultPrinterDeviceLine();
    if (line.empty()) {
        GTEST_SKIP() << "this system has no default printer";
    }
    std::string name = line.substr(0, line.find(','));
    EXPECT_EQ(line, name + ",cups," + name);
}

}  // namespace
