// The text printer keeps each page's texts in drawing order and writes the whole job to the
// port file only when the document ends, so a failed job leaves no partial file.
#include "platform/text_printer.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/blank_canvas.h"

namespace {
// The page holds 1320 / 20 = 66 lines of 960 / 8 = 120 characters, and at 120 pixels an inch it
// measures 8 by 11 inches.
constexpr int kLineHeight = 20;
constexpr int kCharWidth = 8;
constexpr int kPageHeight = 1320;
constexpr int kPageWidth = 960;
constexpr int kPixelsPerInch = 120;

// One record shared by all text printers, built on first use; it outlives the printer that filled
// it.
PrintedPages& LastJob() {
    static PrintedPages pages;
    return pages;
}

class TextPrinter final : public BlankCanvas<PrinterDevice> {
public:
    TextPrinter(std::string driver, std::string port) : driver_(std::move(driver)), port_(std::move(port)) {}
    ~TextPrinter() override {
        // A job still open here is abandoned, so its pages reach LastJob but the port file is not
        // touched.
        if (jobOpen_) abortDocument();
    }

    bool startDocument(const std::string&) override {
        pages_.clear();
        cause_.clear();
        // Cleared before the failing driver is turned away, so a refused start also leaves no
        // pages of an earlier job behind.
        LastJob().clear();
        if (driver_ == "text-fail-start") return false;
        jobOpen_ = true;
        pageOpen_ = false;
        return true;
    }
    bool startPage() override {
        openPage();
        return jobOpen_;
    }
    bool endPage() override {
        if (!jobOpen_) return false;
        // A page on which nothing was drawn is still added here, and prints as a heading alone.
        openPage();
        pageOpen_ = false;
        // Both pages go to LastJob and the job closes, so a later endDocument answers false
        // without writing.
        if (driver_ == "text-fail-page2" && pages_.size() == 2) {
            abortDocument();
            return false;
        }
        return true;
    }
    bool endDocument() override {
        if (!jobOpen_) return false;
        // Closed before writing: after a failed write the destructor finds nothing to abort.
        jobOpen_ = false;
        LastJob() = pages_;
        // A stream need not set errno, so an older value could pass for the cause; if it stays 0,
        // the fixed wording is used.
        errno = 0;
        if (writePortFile()) return true;
        cause_ = port_ + ": " + (errno ? std::strerror(errno) : "cannot be written");
        return false;
    }
    std::string failureCause() const override { return cause_; }
    void abortDocument() override {
        if (!jobOpen_) return;
        jobOpen_ = false;
        LastJob() = pages_;
    }

    // Position, font and colours are ignored: each call becomes one line, in call order.
    void drawText(int, int, std::string_view text, const FontSpec&, COLORREF, bool, COLORREF) override {
        if (!jobOpen_) return;
        openPage();
        pages_.back().emplace_back(text);
    }
    SIZE textExtent(std::string_view text, const FontSpec&) override {
        return SIZE{kCharWidth * static_cast<int>(text.size()), kLineHeight};
    }
    TEXTMETRIC textMetrics(const FontSpec&) override {
        TEXTMETRIC metrics;
        metrics.tmHeight = kLineHeight;
        // Ascent and descent must add up to kLineHeight: 16 + 4 = 20.
        metrics.tmAscent = 16;
        metrics.tmDescent = 4;
        metrics.tmAveCharWidth = kCharWidth;
        metrics.tmMaxCharWidth = kCharWidth;
        return metrics;
    }
    int deviceCaps(int index) override {
        switch (index) {
        case HORZRES: return kPageWidth;
        case VERTRES: return kPageHeight;
        case LOGPIXELSX:
        case LOGPIXELSY: return kPixelsPerInch;
        default: return 0;
        }
    }

private:
    // Pages start implicitly, as the first drawing after the document or page start begins one.
    void openPage() {
        if (pageOpen_ || !jobOpen_) return;
        pages_.emplace_back();
        pageOpen_ = true;
    }

    bool writePortFile() const {
        // Binary mode keeps each '\n' as a single byte on every system.
        std::ofstream out(port_, std::ios::binary | std::ios::trunc);
        for (std::size_t page = 0; page < pages_.size(); ++page) {
            out << "--- page " << page + 1 << " ---\n";
            for (const std::string& line : pages_[page]) out << line << '\n';
        }
        return out.good();
    }

    std::string driver_;
    std::string port_;
    std::string cause_;
    PrintedPages pages_;
    bool jobOpen_ = false;
    // May stay true after a job ends; startDocument resets it.
    bool pageOpen_ = false;
};
}  // namespace

bool IsTextPrinterDriver(const std::string& driver) {
    return driver == "text" || driver == "text-fail-start" || driver == "text-fail-page2";
}

// Answers nullptr for any driver name that is not one of the text printer's.
std::unique_ptr<PrinterDevice> OpenTextPrinter(const std::string& driver, const std::string& port) {
    if (!IsTextPrinterDriver(driver)) return nullptr;
    return std::make_unique<TextPrinter>(driver, port);
}

// The reference shows the shared record itself, which the next startDocument empties; copy it to
// keep the pages.
const PrintedPages& LastTextPrintJob() { return LastJob(); }
