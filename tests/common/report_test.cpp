/*
 * Checks how ReportAppend fills the global gReport: long lines are cut, empty ones count, and
 * lines beyond the capacity are dropped without harming the stored ones.
 */
#include "common/report.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class ReportAppendTest : public testing::Test {
protected:
    void SetUp() override { gReport.lineCount = 0; }
};

TEST_F(ReportAppendTest, CutsLinesAt79Characters) {
    std::string long_line(100, 'x');
    // Index 78 is the 79th and last character kept, so a cut one place too early would lose the
    // 'L'.
    long_line[78] = 'L';
    ReportAppend(long_line);
    ReportAppend("short");
    ASSERT_EQ(gReport.lineCount, 2);
    EXPECT_EQ(std::string(gReport.lines[0]), long_line.substr(0, 79));
    EXPECT_STREQ(gReport.lines[1], "short");
}

TEST_F(ReportAppendTest, IgnoresLinesOnceFull) {
    for (int i = 0; i < kReportLines; ++i) {
        ReportAppend("line " + std::to_string(i));
    }
    ReportAppend("one too many");
    EXPECT_EQ(gReport.lineCount, kReportLines);
    EXPECT_STREQ(gReport.lines[kReportLines - 1], "line 129");
}

TEST_F(ReportAppendTest, AnEmptyLineCounts) {
    ReportAppend("");
    EXPECT_EQ(gReport.lineCount, 1);
    EXPECT_STREQ(gReport.lines[0], "");
}
}  // namespace
