#include "drivers/qt_printing/qt_printer.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "drivers/qt/painter_canvas.h"
#include "drivers/qt/qt_text.h"
#include "drivers/qt_printing/cups_queue.h"

namespace {

// Where a finished document goes, and what is left when it is abandoned.
class Delivery {
public:
    virtual ~Delivery() = default;
    // The file QPrinter writes.
    virtual QString outputPath() const = 0;
    // Why a job cannot start; empty when it can.
    virtual std::string refusal() = 0;
    // The document is complete in outputPath(); answers why it could not be delivered, empty when
    // it was.
    virtual std::string deliver() = 0;
    virtual void discard() { QFile::remove(outputPath()); }
};

// A PDF file, written beside its place under another name and renamed when complete: an old file
// is replaced whole or kept, never lost first.
class PdfFileDelivery final : public Delivery {
public:
    explicit PdfFileDelivery(QString path) : path_(std::move(path)) {}
    QString outputPath() const override { return path_ + QStringLiteral(".partial"); }
    std::string refusal() override {
        QFile probe(outputPath());
        if (!probe.open(QIODevice::WriteOnly)) {
            return path_.toStdString() + ": " + probe.errorString().toStdString();
        }
        return "";
    }
    std::string deliver() override {
        QByteArray from = QFile::encodeName(outputPath());
        QByteArray to = QFile::encodeName(path_);
        if (std::rename(from.constData(), to.constData()) != 0) {
            std::string cause = path_.toStdString() + ": " + std::strerror(errno);
            discard();
            return cause;
        }
        return "";
    }

private:
    QString path_;
};

// A CUPS queue: the pages as a PDF in a scratch file, submitted through libcups, whose answer
// tells whether the job was taken (a queue that refuses jobs, does not exist or a server that is
// not running all fail).
class CupsDelivery final : public Delivery {
public:
    CupsDelivery(std::string queue, std::string title) : queue_(std::move(queue)), title_(std::move(title)) {
        scratch_.setFileTemplate(QDir::tempPath() + QStringLiteral("/quorvin-print-XXXXXX.pdf"));
        scratch_.open();
        scratch_.close();
    }
    QString outputPath() const override { return scratch_.fileName(); }
    std::string refusal() override {
        return outputPath().isEmpty() ? "no room for the job in " + QDir::tempPath().toStdString()
                                      : CupsQueueRefusal(queue_);
    }
    std::string deliver() override { return CupsSubmit(queue_, outputPath(), title_); }
    void discard() override {}

private:
    std::string queue_;
    std::string title_;
    QTemporaryFile scratch_;
};

class QtPrinterDevice : public PainterCanvas<PrinterDevice> {
public:
    QtPrinterDevice(std::unique_ptr<QPrinter> printer, std::unique_ptr<Delivery> delivery)
        : printer_(std::move(printer)), delivery_(std::move(delivery)) {
        printer_->setOutputFileName(delivery_->outputPath());
    }

    ~QtPrinterDevice() override {
        if (painter_.isActive()) {
            abortDocument();
        }
    }

    bool startDocument(const std::string& name) override {
        printer_->setDocName(ToQString(name));
        pagesStarted_ = 0;
        cause_ = delivery_->refusal();
        if (!cause_.empty()) {
            return false;
        }
        return painter_.begin(printer_.get()) || fail("the document could not be started");
    }

    bool startPage() override {
        if (!painter_.isActive()) {
            return false;
        }
        // QPainter opens the first page itself.
        bool ok = pagesStarted_ == 0 || printer_->newPage();
        ++pagesStarted_;
        return ok || fail("a page could not be started");
    }

    bool endPage() override {
        return painter_.isActive() && (printer_->printerState() != QPrinter::Error || fail("a page failed"));
    }

    bool endDocument() override {
        if (!painter_.isActive()) {
            return false;
        }
        if (!painter_.end() || printer_->printerState() == QPrinter::Error) {
            delivery_->discard();
            return fail("the document could not be finished");
        }
        cause_ = delivery_->deliver();
        return cause_.empty();
    }

    std::string failureCause() const override { return cause_; }

    void abortDocument() override {
        if (painter_.isActive()) {
            painter_.end();
        }
        delivery_->discard();
    }

    void scroll(const RECT&, const RECT&, int, int) override {}
    void beginPaint(const RECT&, bool) override {}
    void endPaint() override {}

    int deviceCaps(int index) override {
        QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
        switch (index) {
        case HORZRES: return page.width();
        case VERTRES: return page.height();
        case LOGPIXELSX:
        case LOGPIXELSY: return printer_->resolution();
        default: return 0;
        }
    }

protected:
    QPainter* painter() override { return painter_.isActive() ? &painter_ : nullptr; }
    QPaintDevice* device() override { return printer_.get(); }
    // The printer's own default font is fixed-pitch, as a line printer's: reports are laid out in
    // columns of characters.
    QFont fontFor(const FontSpec& spec) override {
        if (spec.stockId == SYSTEM_FONT) {
            return QFontDatabase::systemFont(QFontDatabase::FixedFont);
        }
        return FontFromSpec(spec);
    }
    void changed(const QRect&) override {}

private:
    bool fail(const char* cause) {
        cause_ = cause;
        return false;
    }

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<Delivery> delivery_;
    QPainter painter_;
    int pagesStarted_ = 0;
    std::string cause_;
};

constexpr int kPrinterResolution = 300;
constexpr qreal kMarginMillimetres = 15;
constexpr std::size_t kProfileValueLength = 79;  // what the planner's 80-character buffer holds
constexpr const char* kDefaultQueuePort = "DEFAULT:";

// PDF files, and queues that name no paper, take the paper of the person's locale.
QPageSize LocalePaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                              : QPageSize(QPageSize::A4);
}

// At least 15 mm all round, more where the printer cannot print.
void LayOutPages(QPrinter& printer, const QPageSize& paper, const QMarginsF& unprintable) {
    QMarginsF margins(std::max(kMarginMillimetres, unprintable.left()), std::max(kMarginMillimetres, unprintable.top()),
                      std::max(kMarginMillimetres, unprintable.right()),
                      std::max(kMarginMillimetres, unprintable.bottom()));
    printer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter));
}

std::unique_ptr<QPrinter> PdfPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(kPrinterResolution);
    return printer;
}

}  // namespace

std::unique_ptr<PrinterDevice> OpenQtPrinter(const std::string& driver, const std::string& device,
                                             const std::string& port) {
    if (driver == "pdf") {
        if (port.empty()) {
            return nullptr;
        }
        std::unique_ptr<QPrinter> printer = PdfPrinter();
        LayOutPages(*printer, LocalePaper(), QMarginsF());
        return std::make_unique<QtPrinterDevice>(
            std::move(printer), std::make_unique<PdfFileDelivery>(QString::fromLocal8Bit(port.c_str())));
    }
    if (driver == "cups") {
        // A queue that cannot take the job fails its start, so the person is told.
        std::string queue = port == kDefaultQueuePort ? std::string() : device;
        std::unique_ptr<QPrinter> printer = PdfPrinter();
        std::optional<CupsPaper> paper = CupsDefaultPaper(queue);
        LayOutPages(*printer, paper ? paper->size : LocalePaper(), paper ? paper->marginsMillimetres : QMarginsF());
        return std::make_unique<QtPrinterDevice>(std::move(printer), std::make_unique<CupsDelivery>(queue, "Quorvin"));
    }
    return nullptr;
}

// A name too long for the planner's profile buffer twice over stands as the default queue's port.
// A server that does not answer still gets a device, so that the print fails and says why.
std::string DefaultPrinterDeviceLine() {
    CupsDefault queue = CupsDefaultQueue();
    if (!queue.serverAnswered) {
        return std::string("Default,cups,") + kDefaultQueuePort;
    }
    const std::string& name = queue.name;
    if (name.empty()) {
        return std::string();
    }
    std::string line = name + ",cups," + name;
    if (line.size() <= kProfileValueLength) {
        return line;
    }
    return name.substr(0, kProfileValueLength - std::strlen(",cups,") - std::strlen(kDefaultQueuePort)) + ",cups," +
           kDefaultQueuePort;
}
