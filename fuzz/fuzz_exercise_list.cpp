// The fuzzed bytes are exercise.alf, and then exercise.seq.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "file_input.h"
#include "fuzz_check.h"
#include "plans/exercise_list.h"

namespace {
// Both passes go through gExerciseList, so each load is checked before the next one starts.
void LoadFrom(const char* fileName, int order, const std::uint8_t* data, std::size_t size) {
    WriteInputFile(fileName, data, size);
    LoadExerciseList(order);
    for (const ExerciseEntry& entry : gExerciseList) {
        // strnlen stops at kExerciseNameSize, so a name without a terminator gives exactly that
        // size and fails here instead of being read past its array.
        Require(strnlen(entry.name, kExerciseNameSize) < kExerciseNameSize, "exercise names are terminated");
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LoadFrom(kExerciseFileAlphabetical, kExerciseOrderAlphabetical, data, size);
    LoadFrom(kExerciseFileNumerical, kExerciseOrderNumerical, data, size);
    return 0;
}
