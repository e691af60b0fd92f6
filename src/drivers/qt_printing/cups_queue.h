// A CUPS queue asked through libcups: whether it takes jobs, its default paper, and a finished
// document submitted to it. An empty name stands for the system's default queue.
#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <optional>
#include <string>

struct CupsPaper {
    QPageSize size;
    QMarginsF marginsMillimetres;  // what the printer cannot print on
};

// The causes a person is told.
constexpr const char* kServerNotRunning = "the print server is not running";

// Empty when the queue exists and accepts jobs, otherwise why not ("QUEUE: not accepting jobs",
// "QUEUE: no such queue", the server not running).
std::string CupsQueueRefusal(const std::string& queue);
// The queue's own default paper (its media-default), nullopt when it names none.
std::optional<CupsPaper> CupsDefaultPaper(const std::string& queue);
// Submits the PDF file as one job titled `title`; empty when CUPS took it, otherwise why not.
std::string CupsSubmit(const std::string& queue, const QString& pdfPath, const std::string& title);

struct CupsDefault {
    bool serverAnswered = false;
    std::string name;  // empty when there is no default queue
};
CupsDefault CupsDefaultQueue();
