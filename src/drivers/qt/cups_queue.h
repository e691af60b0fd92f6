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

// Empty when the queue exists and accepts jobs, otherwise why not.
std::string CupsQueueRefusal(const std::string& queue);
// The queue's default media, when the queue says.
std::optional<CupsPaper> CupsDefaultPaper(const std::string& queue);
// Submits the PDF file as one job titled `title`; false when CUPS did not take it.
bool CupsSubmit(const std::string& queue, const QString& pdfPath, const std::string& title);
// The system's default queue, empty when there is none.
std::string CupsDefaultQueue();
