// A text copied into a record's field never ends in half a character: what does not fit whole is
// left out, and bytes that are no UTF-8 count one each as before.
#include <gtest/gtest.h>

#include <string>

#include "common/text_helpers.h"

namespace {
TEST(CopyIntoCharacters, LeavesOutACharacterThatDoesNotFitWhole) {
    const struct {
        std::string text;
        std::string kept;
    } cases[] = {
        {"ab\xc3\xa9", "ab"},         // é needs bytes 3 and 4 of a 3-byte room
        {"a\xc3\xa9z", "a\xc3\xa9"},  // é fits whole
        {"\xe2\x82\xac"
         "abc",
         "\xe2\x82\xac"},         // € takes the whole room
        {"ab\xe9xyz", "ab\xe9"},  // a lone Latin-1 byte is a character of its own
    };
    for (const auto& c : cases) {
        char buffer[4] = {'x', 'x', 'x', 'x'};
        CopyInto(buffer, c.text);
        EXPECT_EQ(std::string(buffer), c.kept) << c.text;
    }
}
}  // namespace
