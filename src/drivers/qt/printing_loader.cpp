#include <QCoreApplication>
#include <QLibrary>

#include "drivers/qt/printing_module.h"
#include "drivers/qt/qt_text.h"
#include "platform/blank_canvas.h"
#include "platform/profile.h"

namespace {
constexpr const char* kModuleFile = "quorvin_printing.so";
// A device value that reaches the module's failure when the default queue cannot be asked.
constexpr const char* kUnreachableDefault = "Default,cups,DEFAULT:";

struct Loader {
    std::string folder;
    bool tried = false;
    PrintingModule* module = nullptr;
    std::string error;
};

Loader& State() {
    static Loader loader;
    return loader;
}

// Stands for a printer while printing support is missing: every job fails, and says why.
class MissingModulePrinter final : public BlankCanvas<PrinterDevice> {
public:
    bool startDocument(const std::string&) override { return false; }
    bool startPage() override { return false; }
    bool endPage() override { return false; }
    bool endDocument() override { return false; }
    void abortDocument() override {}
    std::string failureCause() const override { return "printing support is missing: " + PrintingModuleError(); }

    SIZE textExtent(std::string_view, const FontSpec&) override { return SIZE{}; }
    // One line a page, so that the job is started and its failure shown.
    TEXTMETRIC textMetrics(const FontSpec&) override {
        TEXTMETRIC metrics;
        metrics.tmHeight = 1;
        return metrics;
    }
    int deviceCaps(int index) override { return index == VERTRES || index == HORZRES ? 1 : 0; }
};
}  // namespace

void UsePrintingModuleFrom(const std::string& folder) { State().folder = folder; }

PrintingModule* LoadedPrintingModule() {
    Loader& loader = State();
    if (loader.tried) {
        return loader.module;
    }
    loader.tried = true;
    QString folder = loader.folder.empty() ? QCoreApplication::applicationDirPath() : ToQString(loader.folder);
    // Never unloaded: its printers and Qt's print support stay in use until the program ends.
    QLibrary library(folder + QLatin1Char('/') + QLatin1String(kModuleFile));
    library.setLoadHints(QLibrary::PreventUnloadHint);
    auto entry = reinterpret_cast<PrintingModule* (*)()>(library.resolve("QuorvinPrintingModule"));
    if (!entry) {
        loader.error = library.errorString().toStdString();
        return nullptr;
    }
    loader.module = entry();
    return loader.module;
}

std::string PrintingModuleError() { return State().error; }

std::unique_ptr<PrinterDevice> OpenModulePrinter(const std::string& driver, const std::string& device,
                                                 const std::string& port) {
    if (driver != "pdf" && driver != "cups") {
        return nullptr;
    }
    PrintingModule* module = LoadedPrintingModule();
    return module ? module->openPrinter(driver, device, port) : std::make_unique<MissingModulePrinter>();
}

void UseQtDefaultPrinter() {
    SetDefaultDeviceProvider([] {
        PrintingModule* module = LoadedPrintingModule();
        return module ? module->defaultDeviceLine() : std::string(kUnreachableDefault);
    });
}
