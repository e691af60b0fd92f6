/*
 * Answers questions about a print queue and submits files to it through libcups. Each call looks
 * the queue up afresh with FindDest and frees it on return, so no queue state is kept between
 * calls. Failures come back as text, an empty value or false.
 */
#include "drivers/qt/cups_queue.h"

#include <cups/cups.h>
#include <cups/pwg.h>

#include <QFile>
#include <QSizeF>
#include <cstring>
#include <memory>

namespace {

// cupsFreeDests frees an array, so a single destination goes in as an array of one.
struct DestDeleter {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestDeleter>;

Dest FindDest(const std::string& queue) {
    return Dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.empty() ? nullptr : queue.c_str(), nullptr));
}

// The queue's default "media" named as PWG, legacy or PPD names have it; no margins known.
std::optional<CupsPaper> PaperNamed(const char* name) {
    if (!name) {
        return std::nullopt;
    }
    // The first table that knows the name wins: iso_a4_210x297mm is found as PWG, A4 only as a PPD
    // name. The entry belongs to CUPS and is not freed here.
    pwg_media_t* media = pwgMediaForPWG(name);
    media = media ? media : pwgMediaForLegacy(name);
    media = media ? media : pwgMediaForPPD(name);
    if (!media || media->width <= 0 || media->length <= 0) {
        return std::nullopt;
    }
    // CUPS counts in hundredths of a millimetre: A4 is 21000 by 29700, giving 210 by 297. Dividing
    // by 100.0 keeps fractions, as in 21590 to 215.9.
    return CupsPaper{QPageSize(QSizeF(media->width / 100.0, media->length / 100.0), QPageSize::Millimeter),
                     QMarginsF()};
}

}  // namespace

std::string CupsQueueRefusal(const std::string& queue) {
    Dest dest = FindDest(queue);
    if (!dest) {
        // Read straight after the failed lookup, before another CUPS call can replace the message.
        const char* error = cupsLastErrorString();
        return queue + ": " + (error && *error ? error : "no such queue");
    }
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // Only an explicit "false" refuses; a queue that does not state the option passes.
    if (accepting && std::strcmp(accepting, "false") == 0) {
        return queue + ": not accepting jobs";
    }
    return "";
}

std::optional<CupsPaper> CupsDefaultPaper(const std::string& queue) {
    Dest dest = FindDest(queue);
    if (!dest) {
        return std::nullopt;
    }
    // A recognised media option settles the answer without querying the printer, and then the
    // margins are zero. Only the route below brings real margins.
    if (std::optional<CupsPaper> named = PaperNamed(cupsGetOption("media", dest->num_options, dest->options))) {
        return named;
    }
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get());
    if (!info) {
        return std::nullopt;
    }
    cups_size_t media{};
    bool found = cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest.get(), info, 0, &media) != 0;
    // `media` was filled by value, so the info can be released before the result is checked.
    cupsFreeDestInfo(info);
    if (!found || media.width <= 0 || media.length <= 0) {
        return std::nullopt;
    }
    return CupsPaper{QPageSize(QSizeF(media.width / 100.0, media.length / 100.0), QPageSize::Millimeter),
                     QMarginsF(media.left / 100.0, media.top / 100.0, media.right / 100.0, media.bottom / 100.0)};
}

bool CupsSubmit(const std::string& queue, const QString& pdfPath, const std::string& title) {
    Dest dest = FindDest(queue);
    if (!dest) {
        return false;
    }
    int options = 0;
    cups_option_t* option = nullptr;
    // cupsAddOption may move the array and answers the new count, so both must be carried on to
    // the print and free calls.
    options = cupsAddOption("document-format", "application/pdf", options, &option);
    QByteArray path = QFile::encodeName(pdfPath);
    // The name comes from the destination found, so an empty `queue` still prints to the default
    // one. A job number of 0 means failure.
    int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, dest->name, path.constData(), title.c_str(), options, option);
    cupsFreeOptions(options, option);
    return job > 0;
}

std::string CupsDefaultQueue() {
    Dest dest = FindDest("");
    // The name is copied before the destination is freed.
    return dest ? std::string(dest->name) : std::string();
}
