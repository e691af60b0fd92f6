// Each word of a line, quoted back, must read back as the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/automation/script_words.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    // The result is not used; the call is made here so that lines that fail to split go through it
    // too.
    IsScriptCommentOrBlank(line);
    std::vector<ScriptWord> words;
    std::string error;
    if (!SplitScriptWords(line, words, error)) {
        Require(!error.empty(), "a line that does not split says why");
        return 0;
    }
    for (const ScriptWord& word : words) {
        std::vector<ScriptWord> again;
        std::string againError;
        Require(SplitScriptWords(QuoteScriptWord(word.text), again, againError), "a quoted word splits");
        // Exactly one word must come back, so an empty word may not vanish and one with blanks may
        // not fall apart. It must be marked quoted even if the first split found it bare.
        Require(again.size() == 1 && again[0].text == word.text && again[0].quoted, "a quoted word reads back");
    }
    return 0;
}
