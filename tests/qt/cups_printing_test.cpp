// Printing through a CUPS server of the test's own: cupsd on a private port and spool folder with
// raw file queues; the jobs are looked at as the server keeps them. Skipped only where cupsd or
// its tools are missing.
#include <arpa/inet.h>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <string>

#include "qt/desktop_run.h"
#include "qt/print_module.h"
#include "two_page_job.h"

namespace {

const char* const kTools[] = {"cupsd", "lpadmin", "cupsreject", "lpstat"};

QString FindTool(const QString& name) {
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
}

// A port nobody listens on now.
int FreePort() {
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

class CupsServer {
public:
    bool start(std::string& why) {
        for (const char* tool : kTools) {
            if (FindTool(tool).isEmpty()) {
                why = std::string(tool) + " is not installed";
                return false;
            }
        }
        root_ = scratch_.path();
        for (const char* folder : {"spool", "cache", "state", "log", "out"}) QDir(root_).mkpath(folder);
        // Run as root, cupsd hands jobs to an unprivileged user, who must reach the output.
        QProcess::execute("chmod", {"-R", "a+rwX", root_});
        server_ = QStringLiteral("127.0.0.1:%1").arg(FreePort());
        write("cupsd.conf", "Listen " + server_ +
                                "\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
        write("cups-files.conf", "ServerRoot " + root_ + "\nRequestRoot " + root_ + "/spool\nCacheDir " + root_ +
                                     "/cache\nStateDir " + root_ + "/state\nErrorLog " + root_ +
                                     "/log/error_log\nAccessLog " + root_ + "/log/access_log\nPageLog " + root_ +
                                     "/log/page_log\nFileDevice Yes\n" +
                                     (geteuid() == 0 ? "User lp\nGroup lp\nSystemGroup root\n" : ""));
        daemon_.start(FindTool("cupsd"), {"-f", "-c", root_ + "/cupsd.conf", "-s", root_ + "/cups-files.conf"});
        if (!daemon_.waitForStarted(5000)) {
            why = "cupsd did not start";
            return false;
        }
        for (int i = 0; i < 100 && !tool("lpstat", {"-r"}).contains("is running"); ++i) QThread::msleep(100);
        if (!tool("lpstat", {"-r"}).contains("is running")) {
            why = "cupsd did not answer: " + read("log/error_log").toStdString();
            return false;
        }
        cupsSetServer(server_.toUtf8().constData());
        return true;
    }
    ~CupsServer() {
        cupsSetServer(nullptr);
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }

    // A raw queue writing its jobs to out/NAME.pdf, with `options` such as a default paper.
    void addQueue(const QString& name, const QStringList& options = {}) {
        tool("lpadmin", QStringList{"-p", name, "-E", "-v", "file://" + outputOf(name), "-m", "raw"} + options);
    }
    QString outputOf(const QString& name) const { return root_ + "/out/" + name + ".pdf"; }
    QString tool(const QString& name, const QStringList& arguments) const {
        QProcess process;
        process.start(FindTool(name), QStringList{"-h", server_} + arguments);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    }
    // The title and size (kB) of the queue's first job once CUPS has finished it, empty when
    // none finished within the wait.
    std::string finishedJob(const std::string& queue) const {
        for (int i = 0; i < 100; ++i) {
            cups_job_t* jobs = nullptr;
            int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
            std::string found;
            if (count > 0 && jobs[0].state == IPP_JSTATE_COMPLETED) {
                found = std::string(jobs[0].title) + " " + std::to_string(jobs[0].size);
            }
            cupsFreeJobs(count, jobs);
            if (!found.empty()) return found;
            QThread::msleep(100);
        }
        return "";
    }

private:
    void write(const QString& name, const QString& text) {
        QFile file(root_ + "/" + name);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }
    QString read(const QString& name) const {
        QFile file(root_ + "/" + name);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir scratch_;
    QString root_;
    QString server_;
    QProcess daemon_;
};

class CupsPrinting : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        std::string why;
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
    EXPECT_EQ(job.substr(0, job.find(' ')), "Quorvin") << job;
    EXPECT_NE(job, "Quorvin 0") << "an empty document";
}

TEST_F(CupsPrinting, JobsCupsDoesNotTakeAreFailuresThatSayWhy) {
    server.addQueue("Refusing");
    server.tool("cupsreject", {"Refusing"});
    std::unique_ptr<PrinterDevice> refusing = OpenQtPrinter("cups", "Refusing", "Refusing");
    ASSERT_NE(refusing, nullptr);
    EXPECT_FALSE(refusing->startDocument("Quorvin"));
    EXPECT_EQ(refusing->failureCause(), "Refusing: not accepting jobs");

    // Refused while the pages were being drawn: the submission fails.
    server.addQueue("Office");
    std::unique_ptr<PrinterDevice> office = OpenQtPrinter("cups", "Office", "Office");
    ASSERT_TRUE(office->startDocument("Quorvin") && office->startPage());
    server.tool("cupsreject", {"Office"});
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
    cupsSetServer(QStringLiteral("127.0.0.1:%1").arg(FreePort()).toUtf8().constData());
    EXPECT_FALSE(printer->startDocument("Quorvin"));
    EXPECT_EQ(printer->failureCause(), "the print server is not running");
}

// With no device in the profile the planner asks for the default queue: a server that does not
// answer must not pass for one without a default (which opens the print dialog instead).
TEST_F(CupsPrinting, TheDefaultDeviceLineNamesTheDefaultQueueOrFailsWithoutAServer) {
    server.addQueue("Office");
    EXPECT_EQ(Printing().defaultDeviceLine(), "") << "no default queue yet";
    server.tool("lpadmin", {"-d", "Office"});
    EXPECT_EQ(Printing().defaultDeviceLine(), "Office,cups,Office");

    cupsSetServer(QStringLiteral("127.0.0.1:%1").arg(FreePort()).toUtf8().constData());
    std::string line = Printing().defaultDeviceLine();
    ASSERT_FALSE(line.empty());
    std::size_t first = line.find(',');
    std::size_t second = line.find(',', first + 1);
    ASSERT_NE(second, std::string::npos) << line;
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

class CupsPaperTest : public CupsPrinting, public ::testing::WithParamInterface<PaperCase> {};

// Pages have 15 mm margins all round on the paper expected.
TEST_P(CupsPaperTest, PagesTakeTheQueuesOwnDefaultPaper) {
    const PaperCase& paper = GetParam();
    QStringList options;
    if (paper.mediaDefault) options = {"-o", QStringLiteral("media-default=%1").arg(paper.mediaDefault)};
    server.addQueue("Queue", options);
    std::unique_ptr<PrinterDevice> printer = OpenQtPrinter("cups", "Queue", "Queue");
    ASSERT_NE(printer, nullptr);
    int dpi = printer->deviceCaps(LOGPIXELSY);
    ASSERT_GT(dpi, 0);
    bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    double width = paper.width ? paper.width : (letter ? 215.9 : 210);
    double length = paper.length ? paper.length : (letter ? 279.4 : 297);
    // A4 and Letter differ by 17.6 mm in length, over 200 pixels.
    EXPECT_NEAR(printer->deviceCaps(VERTRES), (length - 30) * dpi / 25.4, 6);
    EXPECT_NEAR(printer->deviceCaps(HORZRES), (width - 30) * dpi / 25.4, 6);
}

INSTANTIATE_TEST_SUITE_P(Queues, CupsPaperTest,
                         ::testing::Values(PaperCase{"A4", "iso_a4_210x297mm", 210, 297},
                                           PaperCase{"Letter", "na_letter_8.5x11in", 215.9, 279.4},
                                           PaperCase{"Legal", "na_legal_8.5x14in", 215.9, 355.6},
                                           PaperCase{"NoneNamed", nullptr, 0, 0}),
                         [](const ::testing::TestParamInfo<PaperCase>& info) { return std::string(info.param.name); });

// The planner reads the device line into 80 characters.
TEST_F(CupsPrinting, ALongDefaultQueueNameStillFindsTheQueue) {
    QString name = QString(80, QLatin1Char('q'));
    server.addQueue(name);
    server.tool("lpadmin", {"-d", name});
    std::string line = Printing().defaultDeviceLine();
    ASSERT_LE(line.size(), 79u) << line;
    std::size_t first = line.find(',');
    std::size_t second = line.find(',', first + 1);
    ASSERT_NE(second, std::string::npos);
    std::unique_ptr<PrinterDevice> printer =
        OpenQtPrinter(line.substr(first + 1, second - first - 1), line.substr(0, first), line.substr(second + 1));
    ASSERT_NE(printer, nullptr);
    ASSERT_TRUE(PrintTwoPages(*printer));
    EXPECT_EQ(server.finishedJob(name.toStdString()).rfind("Quorvin ", 0), 0u);
}

}  // namespace
