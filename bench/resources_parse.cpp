// Parsing the compiled-in resource scripts, as each program does once at start-up.
#include <benchmark/benchmark.h>

#include <string>

#include "resources/install_resources.h"
#include "resources/quorvin_resources.h"

namespace {

void BuildAll(benchmark::State& state, const EmbeddedResources& embedded) {
    // Counts script text only. Pictures decoded during the build add to the time but not to the
    // bytes, so the reported rate is per byte of script.
    std::size_t scriptBytes = 0;
    for (const EmbeddedFile& script : embedded.scripts) scriptBytes += script.bytes.size();
    for (auto _ : state) {
        // Made anew in each pass, so no build finds entries or messages from the one before; their
        // construction and destruction are timed too.
        ResourceSet resources;
        std::string errors;
        benchmark::DoNotOptimize(BuildResourceSet(embedded, resources, errors));
        benchmark::DoNotOptimize(resources);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * scriptBytes));
}

// Every script of the planner, the title picture and icon decoded with them.
void BM_BuildPlannerResources(benchmark::State& state) { BuildAll(state, QuorvinEmbeddedResources()); }
BENCHMARK(BM_BuildPlannerResources);

void BM_BuildInstallerResources(benchmark::State& state) { BuildAll(state, InstallEmbeddedResources()); }
BENCHMARK(BM_BuildInstallerResources);

void BM_DecodeTitlePicture(benchmark::State& state) {
    const ResourceFiles files = EmbeddedFileTable(QuorvinEmbeddedResources());
    // Refers into `files`, which therefore has to live as long as the loop. A missing name makes
    // at() throw before any timing starts.
    const std::vector<std::uint8_t>& bytes = files.at("quorvin.bmp");
    for (auto _ : state) {
        BitmapResource picture;
        benchmark::DoNotOptimize(DecodeBmp(bytes, picture));
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_DecodeTitlePicture);

// A script of N dialogs of ten controls each, the size the planner's scripts grow towards.
std::string DialogsScript(int count) {
    std::string script;
    for (int d = 0; d < count; ++d) {
        script += "DIALOG_" + std::to_string(d) +
                  " DIALOG 10, 10, 240, 160\n"
                  "STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME\n"
                  "CAPTION \"Dialog\"\nFONT 8, \"Sans Serif\"\nBEGIN\n";
        // Five passes of one label and one edit field give the ten controls. Rows are 14 apart, at
        // y 8, 22, 36, 50 and 64, and the field ids 200 to 204 repeat in every dialog.
        for (int c = 0; c < 5; ++c) {
            const std::string y = std::to_string(8 + 14 * c);
            script += "    RTEXT \"Field " + std::to_string(c) + ":\", -1, 4, " + y + ", 60, 8\n";
            script += "    EDITTEXT " + std::to_string(200 + c) + ", 68, " + y + ", 80, 12, ES_AUTOHSCROLL\n";
        }
        script += "END\n";
    }
    return script;
}

void BM_ParseDialogs(benchmark::State& state) {
    // Built once outside the loop, so only parsing is timed.
    const std::string script = DialogsScript(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ResourceSet resources;
        std::string error;
        // The second argument can stay empty because the generated script refers to no other file.
        benchmark::DoNotOptimize(ParseResourceScript(script, {}, resources, error));
        benchmark::DoNotOptimize(resources);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
}
// The argument is the number of dialogs. As the rate is reported per byte, it stays level across
// the three sizes if parsing time grows linearly with the script.
BENCHMARK(BM_ParseDialogs)->Arg(1)->Arg(27)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
