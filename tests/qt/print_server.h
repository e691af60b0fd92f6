// A CUPS server of the test's own: cupsd on a private port and spool folder with raw file queues,
// which libcups in this process talks to while it runs.
#pragma once

#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <string>

inline const char* const kTools[] = {"cupsd", "lpadmin", "cupsreject", "lpstat"};

// Searches these folders instead of PATH, which for ordinary users often lacks the sbin folders.
// The result is empty when the tool is not found.
inline QString FindTool(const QString& name) {
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
}

// A port nobody listens on now.
inline int FreePort() {
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0 from the initialisation, so bind lets the system choose a free one and
    // getsockname reads it back.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// Call start() first and use the other methods only if it returned true, since they need the
// server address it sets. The destructor stops the daemon and points libcups back at its default
// server.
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
        // The first four match the folders named in cups-files.conf below; "out" receives the
        // printed jobs.
        for (const char* folder : {"spool", "cache", "state", "log", "out"}) QDir(root_).mkpath(folder);
        // Run as root, cupsd hands jobs to an unprivileged user, who must reach the output.
        QProcess::execute("chmod", {"-R", "a+rwX", root_});
        server_ = QStringLiteral("127.0.0.1:%1").arg(FreePort());
        // No authentication is asked for, so lpadmin can add queues without a password prompt.
        write("cupsd.conf",
              "Listen " + server_ +
                  "\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\nDefaultPaperSize None\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
        write("cups-files.conf", "ServerRoot " + root_ + "\nRequestRoot " + root_ + "/spool\nCacheDir " + root_ +
                                     "/cache\nStateDir " + root_ + "/state\nErrorLog " + root_ +
                                     "/log/error_log\nAccessLog " + root_ + "/log/access_log\nPageLog " + root_ +
                                     "/log/page_log\nFileDevice Yes\n" +
                                     (geteuid() == 0 ? "User lp\nGroup lp\nSystemGroup root\n" : ""));
        // With -f cupsd stays in the foreground, so daemon_ is the server process itself and the
        // destructor's kill reaches it.
        daemon_.start(FindTool("cupsd"), {"-f", "-c", root_ + "/cupsd.conf", "-s", root_ + "/cups-files.conf"});
        if (!daemon_.waitForStarted(5000)) {
            why = "cupsd did not start";
            return false;
        }
        // A started process may not be listening yet, so lpstat is asked up to 100 times with 100
        // ms between, about ten seconds plus its own running time. The answer "is not running"
        // does not contain the text sought.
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
        // Waits for the process to end, because the scratch folder it writes to is removed right
        // after this.
        daemon_.waitForFinished(5000);
    }

    // A raw queue writing its jobs to out/NAME.pdf, with `options` such as a default paper.
    void addQueue(const QString& name, const QStringList& options = {}) {
        // The -E must follow -p, where it enables the queue and makes it accept jobs; before it,
        // the option would ask for encryption. A raw queue passes the data on unfiltered.
        tool("lpadmin", QStringList{"-p", name, "-E", "-v", "file://" + outputOf(name), "-m", "raw"} + options);
    }
    QString outputOf(const QString& name) const { return root_ + "/out/" + name + ".pdf"; }
    // Blocks for up to ten seconds and returns both output streams joined, so error messages land
    // in the result and the exit code is not reported.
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
            // Asks for jobs of all users and all states, as a finished job would be missing from
            // the list of active ones.
            int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
            std::string found;
            if (count > 0 && jobs[0].state == IPP_JSTATE_COMPLETED) {
                // Copied into a string before the jobs are freed. A job titled Quorvin of 12 kB
                // gives "Quorvin 12".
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

    // Declared first and so destroyed last, after daemon_, which keeps the folder in place for as
    // long as the process object lives.
    QTemporaryDir scratch_;
    QString root_;
    QString server_;
    QProcess daemon_;
};
