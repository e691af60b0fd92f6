/*
 * Prints through a QPrinter that one QPainter draws on, either into a PDF file or to a CUPS queue.
 * OpenQtPrinter picks the kind by driver name and fixes the resolution; from then on an empty
 * final path is what marks a queue. A document runs from startDocument through its pages to
 * endDocument or abortDocument, and the active painter is the sign that one is open. A PDF gets
 * its real name only when endDocument succeeds.
 */
#include "drivers/qt/qt_printer.h"

#include <cstdio>

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "drivers/qt/painter_canvas.h"
#include "drivers/qt/qt_text.h"
#include "platform/profile.h"

namespace {

class QtPrinterDevice : public PainterCanvas<PrinterDevice> {
public:
    // `finalPath` empty: a CUPS queue; otherwise the PDF file, written beside it under another
    // name and renamed when the document is complete.
    QtPrinterDevice(std::unique_ptr<QPrinter> printer, QString finalPath)
        : printer_(std::move(printer)), finalPath_(std::move(finalPath)) {
        if (!finalPath_.isEmpty()) {
            printer_->setOutputFileName(partialPath());
        }
    }

    // A device dropped in the middle of a document discards it, so no partial file stays behind.
    ~QtPrinterDevice() override {
        if (painter_.isActive()) {
            abortDocument();
        }
    }

    bool startDocument(const std::string& name) override {
        printer_->setDocName(ToQString(name));
        pagesStarted_ = 0;
        return painter_.begin(printer_.get());
    }

    bool startPage() override {
        if (!painter_.isActive()) {
            return false;
        }
        // QPainter opens the first page itself.
        bool ok = pagesStarted_ == 0 || printer_->newPage();
        // Only zero or not matters: the first call after startDocument adds no page, the second
        // calls newPage.
        ++pagesStarted_;
        return ok;
    }

    bool endPage() override { return painter_.isActive() && printer_->printerState() != QPrinter::Error; }

    bool endDocument() override {
        if (!painter_.isActive()) {
            return false;
        }
        // The printer's state is read after the painter has ended, because ending it finishes the
        // output and can still fail.
        bool ok = painter_.end() && printer_->printerState() != QPrinter::Error;
        if (finalPath_.isEmpty()) {
            return ok;
        }
        if (!ok) {
            QFile::remove(partialPath());
            return false;
        }
        // One rename over the old file: it is replaced whole or kept, never lost first.
        QByteArray from = QFile::encodeName(partialPath());
        QByteArray to = QFile::encodeName(finalPath_);
        if (std::rename(from.constData(), to.constData()) != 0) {
            QFile::remove(partialPath());
            return false;
        }
        return true;
    }

    void abortDocument() override {
        // A queue's job is aborted before the painter ends, since ending it first would complete
        // the job.
        if (finalPath_.isEmpty()) {
            printer_->abort();
        }
        if (painter_.isActive()) {
            painter_.end();
        }
        // Removed only after the painter has ended and let go of the file.
        if (!finalPath_.isEmpty()) {
            QFile::remove(partialPath());
        }
    }

    void scroll(const RECT&, const RECT&, int, int) override {}
    void beginPaint(const RECT&, bool) override {}
    void endPaint() override {}

    int deviceCaps(int index) override {
        // The printable area in device pixels, without the margins: at 300 dots per inch, 8 inches
        // of width give 2400.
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
    // "out.pdf" becomes "out.pdf.partial" in the same directory, so the rename stays within one
    // file system.
    QString partialPath() const { return finalPath_ + QStringLiteral(".partial"); }

    // Declared before painter_ and so destroyed after it: a painter must not outlive its device.
    std::unique_ptr<QPrinter> printer_;
    QString finalPath_;
    QPainter painter_;
    int pagesStarted_ = 0;
};

constexpr int kPrinterResolution = 300;

}  // namespace

std::unique_ptr<PrinterDevice> OpenQtPrinter(const std::string& driver, const std::string& device,
                                             const std::string& port) {
    if (driver == "pdf") {
        // An empty path would make QtPrinterDevice take the PDF for a queue.
        if (port.empty()) {
            return nullptr;
        }
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setResolution(kPrinterResolution);
        return std::make_unique<QtPrinterDevice>(std::move(printer), QString::fromLocal8Bit(port.c_str()));
    }
    if (driver == "cups") {
        QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(device));
        if (info.isNull()) {
            return nullptr;
        }
        auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer->setResolution(kPrinterResolution);
        return std::make_unique<QtPrinterDevice>(std::move(printer), QString());
    }
    return nullptr;
}

std::string DefaultPrinterDeviceLine() {
    // A queue "Office" gives "Office,cups,Office"; the middle field is the driver name that
    // OpenQtPrinter compares.
    std::string name = ToStdString(QPrinterInfo::defaultPrinterName());
    return name.empty() ? std::string() : name + ",cups," + name;
}

void UseQtDefaultPrinter() { SetDefaultDeviceProvider(DefaultPrinterDeviceLine); }
