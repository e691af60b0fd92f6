// Printing through a CUPS server of the test's own; the jobs are looked at as the server keeps
// them. Skipped only where cupsd or its tools are missing.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QLocale>
#include <memory>
#include <string>

#include "qt/desktop_run.h"
#include "qt/print_module.h"
#include "qt/print_server.h"
#include "two_page_job.h"

namespace {

// GoogleTest builds a new fixture for each test, so every test has a server object of its own and
// must add the queues it needs.
class CupsPrinting : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        std::string why;
        // A skip in SetUp keeps the test body from running, so the tests can use the server
        // without asking whether it started.
        if (!server.start(why)) GTEST_SKIP() << "no CUPS server for the test: " << why;
    }

    CupsServer server;
};

TEST_F(CupsPrinting, AJobPrintsItsPagesNamedQuorvin) {
    server.addQueue("Office");
    std::unique_ptr<PrinterDevice> printer = OpenQtPrinter("cups", "Office", "Office");
    ASSERT_NE(printer, nullptr);
    ASSERT_TRUE(PrintTwoPages(*printer));
    std::string job = server.finishedJob("Office");
    // The job text begins with the document's name, followed by a space and a number. Without a
    // space, find gives npos and the whole text is compared.
    EXPECT_EQ(job.substr(0, job.find(' ')), "Quorvin") << job;
    EXPECT_NE(job, "Quorvin 0") << "an empty document";
}

TEST_F(CupsPrinting, JobsCupsDoesNotTakeAreFailuresThatSayWhy) {
    server.addQueue("Refusing");
    server.tool("cupsreject", {"Refusing"});
    std::unique_ptr<PrinterDevice> refusing = OpenQtPrinter("cups", "Refusing", "Refusing");
    // Opening a printer on a refusing or unknown queue still gives a device; the failure and its
    // cause appear at startDocument.
    ASSERT_NE(refusing, nullptr);
    EXPECT_FALSE(refusing->startDocument("Quorvin"));
    EXPECT_EQ(refusing->failureCause(), "Refusing: not accepting jobs");

    // Refused while the pages were being drawn: the submission fails.
    server.addQueue("Office");
    std::unique_ptr<PrinterDevice> office = OpenQtPrinter("cups", "Office", "Office");
    // Document and page must both be open before the queue starts to refuse, or the failure would
    // come from startDocument as in the case above.
    ASSERT_TRUE(office->startDocument("Quorvin") && office->startPage());
    server.tool("cupsreject", {"Office"});
    // Ending the page still succeeds after the refusal; only endDocument reports it.
    EXPECT_TRUE(office->endPage());
    EXPECT_FALSE(office->endDocument());
    EXPECT_EQ(office->failureCause(), "Office: not accepting jobs");

    std::unique_ptr<PrinterDevice> missing = OpenQtPrinter("cups", "NoSuchQueue", "NoSuchQueue");
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->startDocument("Quorvin"));
    EXPECT_EQ(missing->failureCause(), "NoSuchQueue: no such queue");
}

TEST_F(CupsPrinting, NoServerRunningIsAFailureThatSaysSo) {
    server.addQueue("Office");
    std::unique_ptr<PrinterDevice> printer = OpenQtPrinter("cups", "Office", "Office");
    // This points the CUPS client at a port with no server behind it. The test's own server keeps
    // running, and the printer was opened while it could still be reached.
    cupsSetServer(QStringLiteral("127.0.0.1:%1").arg(FreePort()).toUtf8().constData());
    EXPECT_FALSE(printer->startDocument("Quorvin"));
    EXPECT_EQ(printer->failureCause(), "the print server is not running");
}

// With no device in the profile the planner asks for the default queue: a server that does not
// answer must not pass for one without a default (which opens the print dialog instead).
TEST_F(CupsPrinting, TheDefaultDeviceLineNamesTheDefaultQueueOrFailsWithoutAServer) {
    server.addQueue("Office");
    // An empty line means that the server answered and has no default queue, which the unreachable
    // server further down must not look like.
    EXPECT_EQ(Printing().defaultDeviceLine(), "") << "no default queue yet";
    server.tool("lpadmin", {"-d", "Office"});
    EXPECT_EQ(Printing().defaultDeviceLine(), "Office,cups,Office");

    cupsSetServer(QStringLiteral("127.0.0.1:%1").arg(FreePort()).toUtf8().constData());
    std::string line = Printing().defaultDeviceLine();
    ASSERT_FALSE(line.empty());
    // The line holds device, driver and port. In "Office,cups,Office" the commas are at 6 and 11,
    // which gives "Office", the four characters "cups" from 7, and "Office" from 12.
    std::size_t first = line.find(',');
    std::size_t second = line.find(',', first + 1);
    // This one check covers both commas: if the first is missing, first + 1 wraps to 0 and the
    // second search fails too.
    ASSERT_NE(second, std::string::npos) << line;
    // OpenQtPrinter takes the driver first and the device second, so the first two fields of the
    // line change places.
    std::unique_ptr<PrinterDevice> printer =
        OpenQtPrinter(line.substr(first + 1, second - first - 1), line.substr(0, first), line.substr(second + 1));
    ASSERT_NE(printer, nullptr);
    EXPECT_FALSE(printer->startDocument("Quorvin"));
    EXPECT_EQ(printer->failureCause(), "the print server is not running");
}

struct PaperCase {
    const char* name;
    const char* mediaDefault;  // nullptr: the queue names none
    double width;              // millimetres; 0: the locale's paper
    double length;
};

// CupsPrinting is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CupsPaperTest : public CupsPrinting, public ::testing::WithParamInterface<PaperCase> {};

// Pages have 15 mm margins all round on the paper expected.
TEST_P(CupsPaperTest, PagesTakeTheQueuesOwnDefaultPaper) {
    const PaperCase& paper = GetParam();
    QStringList options;
    if (paper.mediaDefault) options = {"-o", QStringLiteral("media-default=%1").arg(paper.mediaDefault)};
    server.addQueue("Queue", options);
    std::unique_ptr<PrinterDevice> printer = OpenQtPrinter("cups", "Queue", "Queue");
    ASSERT_NE(printer, nullptr);
    // This vertical resolution is used for the width as well, so the check of HORZRES relies on
    // both directions having the same dpi.
    int dpi = printer->deviceCaps(LOGPIXELSY);
    ASSERT_GT(dpi, 0);
    // Used only for the case with zero sizes, where the queue names no paper: Letter under US
    // measurement, A4 elsewhere.
    bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    double width = paper.width ? paper.width : (letter ? 215.9 : 210);
    double length = paper.length ? paper.length : (letter ? 279.4 : 297);
    // A4 and Letter differ by 17.6 mm in length, over 200 pixels.
    EXPECT_NEAR(printer->deviceCaps(VERTRES), (length - 30) * dpi / 25.4, 6);
    // Two margins take 30 mm. A4 at 300 dpi would give 180 * 300 / 25.4, about 2126 pixels; the
    // tolerance of 6 allows for rounding.
    EXPECT_NEAR(printer->deviceCaps(HORZRES), (width - 30) * dpi / 25.4, 6);
}

INSTANTIATE_TEST_SUITE_P(Queues, CupsPaperTest,
                         ::testing::Values(PaperCase{"A4", "iso_a4_210x297mm", 210, 297},
                                           PaperCase{"Letter", "na_letter_8.5x11in", 215.9, 279.4},
                                           PaperCase{"Legal", "na_legal_8.5x14in", 215.9, 355.6},
                                           PaperCase{"NoneNamed", nullptr, 0, 0}),
                         [](const ::testing::TestParamInfo<PaperCase>& test) { return std::string(test.param.name); });

// The planner reads the device line into 80 characters.
TEST_F(CupsPrinting, ALongDefaultQueueNameStillFindsTheQueue) {
    // Written out in full, the line would need 80 + 6 + 80 = 166 characters, so the name cannot
    // appear whole in it and must still lead to the queue.
    QString name = QString(80, QLatin1Char('q'));
    server.addQueue(name);
    server.tool("lpadmin", {"-d", name});
    std::string line = Printing().defaultDeviceLine();
    // 79 characters and the closing zero fill the 80.
    ASSERT_LE(line.size(), 79u) << line;
    std::size_t first = line.find(',');
    std::size_t second = line.find(',', first + 1);
    ASSERT_NE(second, std::string::npos);
    std::unique_ptr<PrinterDevice> printer =
        OpenQtPrinter(line.substr(first + 1, second - first - 1), line.substr(0, first), line.substr(second + 1));
    ASSERT_NE(printer, nullptr);
    ASSERT_TRUE(PrintTwoPages(*printer));
    // rfind from position 0 tests for a prefix. Asking for the job under the full name shows that
    // it reached the right queue.
    EXPECT_EQ(server.finishedJob(name.toStdString()).rfind("Quorvin ", 0), 0u);
}

}  // namespace
