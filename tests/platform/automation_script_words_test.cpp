/*
 * Checks how a script line is cut into words and how a text is quoted so that cutting gives it
 * back. The first test compares whole word lists, each word with its text and whether it stood in
 * quotes. Broken quotes must fail with a message, and the last test sends texts through
 * QuoteScriptWord and SplitScriptWords in turn.
 */
#include <gtest/gtest.h>

#include "drivers/automation/script_words.h"

namespace {

// The quoted flag takes part in the comparison, so a bare * and a quoted "*" are different words
// although their text is the same.
struct WordsCase {
    const char* line;
    std::vector<ScriptWord> words;
};

TEST(AutomationScriptWords, SplitsPlainAndQuotedWords) {
    const WordsCase cases[] = {
        {"click 1", {{"click", false}, {"1", false}}},
        {"  type\t202  \"two words\"  ", {{"type", false}, {"202", false}, {"two words", true}}},
        {R"(type 5 "say \"hi\"")", {{"type", false}, {"5", false}, {"say \"hi\"", true}}},
        {R"(type 5 "C:\\DIET\\")", {{"type", false}, {"5", false}, {"C:\\DIET\\", true}}},
        // Only \" and \\ are escapes; a path keeps its backslashes.
        {R"(type 5 "C:\DIET")", {{"type", false}, {"5", false}, {"C:\\DIET", true}}},
        {R"(expect text 4 "")", {{"expect", false}, {"text", false}, {"4", false}, {"", true}}},
        {"resize 800 560\r", {{"resize", false}, {"800", false}, {"560", false}}},
        {"message * \"*\"", {{"message", false}, {"*", false}, {"*", true}}},
    };
    for (const WordsCase& c : cases) {
        std::vector<ScriptWord> words;
        std::string error;
        ASSERT_TRUE(SplitScriptWords(c.line, words, error)) << c.line << ": " << error;
        EXPECT_EQ(words, c.words) << c.line;
    }
}

TEST(AutomationScriptWords, RejectsBrokenQuotes) {
    // In order: a quote never closed, text right after a closing quote, a quote opening inside a
    // word, and an escaped last quote that leaves the word open.
    for (const char* line : {"type 5 \"open", "type 5 \"a\"b", "type 5 a\"b\"", R"(type 5 "ends in \")"}) {
        std::vector<ScriptWord> words;
        std::string error;
        EXPECT_FALSE(SplitScriptWords(line, words, error)) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
}

TEST(AutomationScriptWords, CommentsAndBlankLinesCarryNothing) {
    EXPECT_TRUE(IsScriptCommentOrBlank(""));
    EXPECT_TRUE(IsScriptCommentOrBlank(" \t\r"));
    EXPECT_TRUE(IsScriptCommentOrBlank("# a note"));
    EXPECT_TRUE(IsScriptCommentOrBlank("   #indented note"));
    // A # starts a comment only as the first character after blanks; here it belongs to an
    // argument.
    EXPECT_FALSE(IsScriptCommentOrBlank("select 3 #0"));
}

TEST(AutomationScriptWords, QuotingReadsBack) {
    for (const std::string text : {"", "plain", "two words", "a \"quoted\" word", "back\\slash\\", "\\\""}) {
        std::vector<ScriptWord> words;
        std::string error;
        ASSERT_TRUE(SplitScriptWords(QuoteScriptWord(text), words, error)) << text;
        ASSERT_EQ(words.size(), 1u);
        EXPECT_EQ(words[0].text, text);
        // Even "plain" comes back quoted, and the empty text comes back as one word instead of
        // vanishing.
        EXPECT_TRUE(words[0].quoted);
    }
}

}  // namespace
