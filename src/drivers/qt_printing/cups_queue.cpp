#include "drivers/qt_printing/cups_queue.h"

#include <cups/cups.h>
#include <cups/pwg.h>

#include <QFile>
#include <QSizeF>
#include <cstring>
#include <memory>

namespace {

struct DestDeleter {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestDeleter>;

struct InfoDeleter {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using DestInfo = std::unique_ptr<cups_dinfo_t, InfoDeleter>;

Dest FindDest(const std::string& queue) {
    return Dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.empty() ? nullptr : queue.c_str(), nullptr));
}

// Asked only once a request failed: libcups tells a server it cannot reach from a queue that is
// not there only by its error on some requests ("no default destination" on others).
bool ServerUnreachable() {
    if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
        return true;
    }
    constexpr int kWaitMilliseconds = 5000;
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kWaitMilliseconds, nullptr);
    if (!http) {
        return true;
    }
    httpClose(http);
    return false;
}

std::optional<CupsPaper> PaperOf(const cups_size_t& media) {
    if (media.width <= 0 || media.length <= 0) {
        return std::nullopt;
    }
    return CupsPaper{QPageSize(QSizeF(media.width / 100.0, media.length / 100.0), QPageSize::Millimeter),
                     QMarginsF(media.left / 100.0, media.top / 100.0, media.right / 100.0, media.bottom / 100.0)};
}

// A media name as PWG, legacy or PPD names have it; its margins from the queue where it knows them.
std::optional<CupsPaper> PaperNamed(cups_dest_t* dest, cups_dinfo_t* info, const char* name) {
    if (!name || !*name) {
        return std::nullopt;
    }
    cups_size_t size{};
    if (info && cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest, info, name, CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
        if (std::optional<CupsPaper> paper = PaperOf(size)) {
            return paper;
        }
    }
    pwg_media_t* media = pwgMediaForPWG(name);
    media = media ? media : pwgMediaForLegacy(name);
    media = media ? media : pwgMediaForPPD(name);
    if (!media) {
        return std::nullopt;
    }
    return PaperOf(cups_size_t{{}, media->width, media->length, 0, 0, 0, 0});
}

}  // namespace

std::string CupsQueueRefusal(const std::string& queue) {
    Dest dest = FindDest(queue);
    if (!dest) {
        if (ServerUnreachable()) {
            return kServerNotRunning;
        }
        return queue.empty() ? "no default queue" : queue + ": no such queue";
    }
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    if (accepting && std::strcmp(accepting, "false") == 0) {
        return std::string(dest->name) + ": not accepting jobs";
    }
    return "";
}

std::optional<CupsPaper> CupsDefaultPaper(const std::string& queue) {
    Dest dest = FindDest(queue);
    if (!dest) {
        return std::nullopt;
    }
    DestInfo info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
    // The person's own choice for the queue (lpoptions) first, then the queue's default. libcups'
    // own default media answers Letter for a queue that names none, so it is not asked.
    if (std::optional<CupsPaper> chosen =
            PaperNamed(dest.get(), info.get(), cupsGetOption("media", dest->num_options, dest->options))) {
        return chosen;
    }
    if (!info) {
        return std::nullopt;
    }
    ipp_attribute_t* media = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest.get(), info.get(), "media");
    return media ? PaperNamed(dest.get(), info.get(), ippGetString(media, 0, nullptr)) : std::nullopt;
}

std::string CupsSubmit(const std::string& queue, const QString& pdfPath, const std::string& title) {
    Dest dest = FindDest(queue);
    if (!dest) {
        return CupsQueueRefusal(queue);
    }
    int options = 0;
    cups_option_t* option = nullptr;
    options = cupsAddOption("document-format", "application/pdf", options, &option);
    QByteArray path = QFile::encodeName(pdfPath);
    int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, dest->name, path.constData(), title.c_str(), options, option);
    cupsFreeOptions(options, option);
    if (job > 0) {
        return "";
    }
    if (ServerUnreachable()) {
        return kServerNotRunning;
    }
    const char* error = cupsLastErrorString();
    std::string said = std::string(dest->name) + ": " + (error && *error ? error : "the job was refused");
    // The queue may have stopped taking jobs while the pages were drawn.
    std::string refusal = CupsQueueRefusal(queue);
    return refusal.empty() ? said : refusal;
}

CupsDefault CupsDefaultQueue() {
    Dest dest = FindDest("");
    if (dest) {
        return CupsDefault{true, dest->name};
    }
    return CupsDefault{!ServerUnreachable(), ""};
}
