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
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <string>

#include "drivers/qt/qt_printer.h"
#include "qt/desktop_run.h"
#include "two_page_job.h"

namespace {

const char* const kTools[] = {"cupsd", "lpadmin", "cupsreject", "lpstat"};

// Looks only in these folders and not in PATH, which often lacks the sbin folders for ordinary
// users. The result is empty when the tool is in none of them.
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
    // The port in `address` is still 0, which makes the kernel choose a free one; getsockname()
    // then reads back which. The probe is closed so that the port can be bound again.
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// Owns a cupsd process and its folder. start() has to return true before queues are added or jobs
// looked up. It also points this process's CUPS library at the server, a process-wide setting that
// the destructor takes back.
class CupsServer {
public:
    // Returns false with the reason in `why` at the first thing that fails. The order matters:
    // folders and configuration have to exist before cupsd starts, and cupsd has to answer before
    // anything is sent to it.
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
        // The same address goes into the Listen line, the -h option of the tools and
        // cupsSetServer(), so all of them talk to this cupsd and not to one of the system's.
        server_ = QStringLiteral("127.0.0.1:%1").arg(FreePort());
        // With no authentication and /admin open, lpadmin and cupsreject can change queues without
        // asking for a password. The server listens on the loopback address only.
        write("cupsd.conf", "Listen " + server_ +
                                "\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
        // FileDevice Yes permits the file: destinations that addQueue() uses. The user and group
        // lines are added only when running as root.
        write("cups-files.conf", "ServerRoot " + root_ + "\nRequestRoot " + root_ + "/spool\nCacheDir " + root_ +
                                     "/cache\nStateDir " + root_ + "/state\nErrorLog " + root_ +
                                     "/log/error_log\nAccessLog " + root_ + "/log/access_log\nPageLog " + root_ +
                                     "/log/page_log\nFileDevice Yes\n" +
                                     (geteuid() == 0 ? "User lp\nGroup lp\nSystemGroup root\n" : ""));
        // -f keeps cupsd in the foreground, so it stays the process that QProcess started and that
        // the destructor can kill.
        daemon_.start(FindTool("cupsd"), {"-f", "-c", root_ + "/cupsd.conf", "-s", root_ + "/cups-files.conf"});
        if (!daemon_.waitForStarted(5000)) {
            why = "cupsd did not start";
            return false;
        }
        // A started process need not be listening yet, so lpstat is asked up to 100 times with 100
        // ms between. A reply saying "is not running" does not contain "is running".
        for (int i = 0; i < 100 && !tool("lpstat", {"-r"}).contains("is running"); ++i) QThread::msleep(100);
        // The loop also ends when its tries are used up, so the answer is asked for once more.
        if (!tool("lpstat", {"-r"}).contains("is running")) {
            why = "cupsd did not answer: " + read("log/error_log").toStdString();
            return false;
        }
        cupsSetServer(server_.toUtf8().constData());
        return true;
    }
    ~CupsServer() {
        // Null returns the library to its usual choice of server. This also runs after a failed
        // start(), where stopping a daemon that never started does nothing.
        cupsSetServer(nullptr);
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }

    // A raw queue writing its jobs to out/NAME.pdf, with `options` such as a default paper.
    void addQueue(const QString& name, const QStringList& options = {}) {
        // After -p, the -E option enables the queue and makes it accept jobs; before -p it would
        // ask for encryption instead. The raw model passes documents on unfiltered.
        tool("lpadmin", QStringList{"-p", name, "-E", "-v", "file://" + outputOf(name), "-m", "raw"} + options);
    }
    QString outputOf(const QString& name) const { return root_ + "/out/" + name + ".pdf"; }
    // Waits up to 10 s and returns standard output followed by standard error, so a caller
    // searching for a text finds it in either.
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
            // The 0 asks for the jobs of all users. CUPS_WHICHJOBS_ALL is needed because a
            // finished job is no longer among the active ones.
            int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
            std::string found;
            if (count > 0 && jobs[0].state == IPP_JSTATE_COMPLETED) {
                // Copied into a string, such as "Quorvin 12", before cupsFreeJobs() releases the
                // title.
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

    // The destructor body stops cupsd before the members go, so the folder is not removed while
    // the server still writes to it.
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
        // Whatever makes start() return false skips the test, a cupsd that does not answer as well
        // as a missing tool.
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
    // A job that did not finish in time gives an empty string, which fails here.
    EXPECT_EQ(job.substr(0, job.find(' ')), "Quorvin") << job;
    EXPECT_NE(job, "Quorvin 0") << "an empty document";
}

TEST_F(CupsPrinting, JobsCupsDoesNotTakeAreFailures) {
    server.addQueue("Refusing");
    // The queue still exists, so opening the printer works, and the refusal shows at
    // startDocument().
    server.tool("cupsreject", {"Refusing"});
    std::unique_ptr<PrinterDevice> refusing = OpenQtPrinter("cups", "Refusing", "Refusing");
    ASSERT_NE(refusing, nullptr);
    EXPECT_FALSE(refusing->startDocument("Quorvin"));

    // Refused while the pages were being drawn: the submission fails.
    server.addQueue("Office");
    std::unique_ptr<PrinterDevice> office = OpenQtPrinter("cups", "Office", "Office");
    ASSERT_TRUE(office->startDocument("Quorvin") && office->startPage());
    // The queue still took jobs at startDocument(). endPage() succeeds after the change, so the
    // refusal has to come out of endDocument().
    server.tool("cupsreject", {"Office"});
    EXPECT_TRUE(office->endPage());
    EXPECT_FALSE(office->endDocument());

    // Opening does not check that the queue exists; starting a document does.
    std::unique_ptr<PrinterDevice> missing = OpenQtPrinter("cups", "NoSuchQueue", "NoSuchQueue");
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->startDocument("Quorvin"));
}

TEST_F(CupsPrinting, NoServerRunningIsAFailure) {
    server.addQueue("Office");
    std::unique_ptr<PrinterDevice> printer = OpenQtPrinter("cups", "Office", "Office");
    // The printer is opened while the server answers. Then the library is sent to a port without a
    // listener, though the fixture's cupsd keeps running.
    cupsSetServer(QStringLiteral("127.0.0.1:%1").arg(FreePort()).toUtf8().constData());
    EXPECT_FALSE(printer->startDocument("Quorvin"));
}

TEST_F(CupsPrinting, PagesTakeTheQueuesDefaultPaper) {
    server.addQueue("Letter", {"-o", "media-default=na_letter_8.5x11in"});
    std::unique_ptr<PrinterDevice> printer = OpenQtPrinter("cups", "Letter", "Letter");
    int dpi = printer->deviceCaps(LOGPIXELSY);
    ASSERT_GT(dpi, 0);
    // Letter is 279.4 mm long, A4 297 mm (200 pixels more): 15 mm margins all round.
    EXPECT_NEAR(printer->deviceCaps(VERTRES), (279.4 - 30) * dpi / 25.4, 6);
    // At 300 dpi this is 185.9 mm or about 2196 pixels. A4 would give 180 mm or about 2126, far
    // outside the tolerance of 6.
    EXPECT_NEAR(printer->deviceCaps(HORZRES), (215.9 - 30) * dpi / 25.4, 6);
}

// The planner reads the device line into 80 characters.
TEST_F(CupsPrinting, ALongDefaultQueueNameStillFindsTheQueue) {
    // The name alone is longer than the whole device line may be, so the line cannot carry it in
    // full.
    QString name = QString(80, QLatin1Char('q'));
    server.addQueue(name);
    server.tool("lpadmin", {"-d", name});
    std::string line = DefaultPrinterDeviceLine();
    // 79 characters and the terminating zero fill the 80.
    ASSERT_LE(line.size(), 79u) << line;
    // The line has three fields parted by commas. OpenQtPrinter() takes the middle one first, then
    // the first, then the last.
    std::size_t first = line.find(',');
    std::size_t second = line.find(',', first + 1);
    ASSERT_NE(second, std::string::npos);
    std::unique_ptr<PrinterDevice> printer =
        OpenQtPrinter(line.substr(first + 1, second - first - 1), line.substr(0, first), line.substr(second + 1));
    ASSERT_NE(printer, nullptr);
    ASSERT_TRUE(PrintTwoPages(*printer));
    // The job is looked up under the full name, which shows that the printer opened from the line
    // led to the real queue. rfind() with position 0 tests for a prefix.
    EXPECT_EQ(server.finishedJob(name.toStdString()).rfind("Quorvin ", 0), 0u);
}

}  // namespace
