/*
 * Checks how the options are kept on disk: eight bytes, holding the calories per pound as a
 * little-endian float and then two 16-bit codes for the database and the RDA system. The tests
 * fill gOptions or write the file by hand, call SaveOptions or LoadOptions, and look at the bytes
 * or at gOptions afterwards. The defaults have no bytes of their own; loading sets them together
 * with the values in use. A file that is too short or holds an unknown code is dropped whole,
 * while a calories figure out of range is replaced alone.
 */
#include "user/options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/little_endian.h"
#include "support/session_test.h"
#include "support/working_directory.h"

namespace {
using namespace std::string_literals;

// 3500.0f little-endian, then 44 and 12.
const std::string kBuiltInBytes = "\x00\xc0\x5a\x45\x2c\x00\x0c\x00"s;

using OptionsFile = SessionTest;

void ExpectBuiltInValues() {
    EXPECT_FLOAT_EQ(gOptions.caloriesPerPound, 3500.0f);
    EXPECT_EQ(gOptions.database, 44);
    EXPECT_EQ(gOptions.defaultDatabase, 44);
    EXPECT_EQ(gOptions.rdaSystem, 12);
    EXPECT_EQ(gOptions.defaultRdaSystem, 12);
}

TEST_F(OptionsFile, SavingTheBuiltInValuesGivesEightExactBytes) {
    SaveOptions();
    EXPECT_EQ(WorkingDirectory::Read(kOptionsFileName), kBuiltInBytes);
}

TEST_F(OptionsFile, LoadingSetsTheValuesInUseAndTheDefaults) {
    // 3000.0f, 43 professional, 17 British
    WorkingDirectory::Write(kOptionsFileName, "\x00\x80\x3b\x45\x2b\x00\x11\x00"s);
    LoadOptions();
    EXPECT_FLOAT_EQ(gOptions.caloriesPerPound, 3000.0f);
    EXPECT_EQ(gOptions.database, 43);
    EXPECT_EQ(gOptions.defaultDatabase, 43);
    EXPECT_EQ(gOptions.rdaSystem, 17);
    EXPECT_EQ(gOptions.defaultRdaSystem, 17);
}

TEST_F(OptionsFile, SaveThenLoadRoundTrips) {
    gOptions.caloriesPerPound = 3600.5f;
    gOptions.database = 43;
    gOptions.rdaSystem = 18;
    SaveOptions();
    // Saving also makes the values in use the new defaults, without a load in between.
    EXPECT_EQ(gOptions.defaultRdaSystem, 18);
    // The values are spoiled before loading, so the checks below can pass only if LoadOptions
    // really brings them back.
    gOptions.caloriesPerPound = 1.0f;
    gOptions.database = gOptions.rdaSystem = 0;
    LoadOptions();
    EXPECT_FLOAT_EQ(gOptions.caloriesPerPound, 3600.5f);
    EXPECT_EQ(gOptions.database, 43);
    EXPECT_EQ(gOptions.rdaSystem, 18);
}

// The old 40 bytes must be cut off, not just overwritten at the front, or 32 of them would remain
// after the new eight.
TEST_F(OptionsFile, SavingReplacesALongerFile) {
    WorkingDirectory::Write(kOptionsFileName, std::string(40, 'x'));
    SaveOptions();
    EXPECT_EQ(WorkingDirectory::Read(kOptionsFileName), kBuiltInBytes);
}

struct BadFile {
    const char* what;
    std::string bytes;
};

class UnusableOptionsFile : public OptionsFile, public testing::WithParamInterface<BadFile> {};

TEST_P(UnusableOptionsFile, LeavesTheBuiltInValues) {
    // None of these is a built-in value, so the test can tell a reset to the built-in values from
    // a load that just returns early.
    gOptions.caloriesPerPound = 1.0f;
    gOptions.database = 43;
    gOptions.rdaSystem = 15;
    WorkingDirectory::Write(kOptionsFileName, GetParam().bytes);
    LoadOptions();
    ExpectBuiltInValues();
}

// Each bad code is close to a good one: database 0x2d is 45, one past 44, and the RDA systems 0x13
// and 0x0b are 19 and 11, on either side of 12 to 18. The seven bytes are a good file without its
// last byte.
INSTANTIATE_TEST_SUITE_P(Files, UnusableOptionsFile,
                         testing::Values(BadFile{"empty", ""}, BadFile{"seven bytes", "\x00\x80\x3b\x45\x2b\x00\x11"s},
                                         BadFile{"unknown database", "\x00\x80\x3b\x45\x2d\x00\x11\x00"s},
                                         BadFile{"unknown RDA system", "\x00\x80\x3b\x45\x2b\x00\x13\x00"s},
                                         BadFile{"RDA system below 12", "\x00\x80\x3b\x45\x2b\x00\x0b\x00"s},
                                         BadFile{"text", "hello world"s}),
                         [](const testing::TestParamInfo<BadFile>& test) {
                             std::string name = test.param.what;
                             // GoogleTest allows only letters, digits and underscores in the name
                             // of a parameterized test, so spaces are replaced.
                             for (char& c : name) {
                                 if (c == ' ') c = '_';
                             }
                             return name;
                         });

TEST_F(OptionsFile, AMissingFileLeavesTheBuiltInValues) {
    gOptions.database = 43;
    LoadOptions();
    ExpectBuiltInValues();
}

// A calories per pound the options dialog would refuse reads as 3500; the other options stand.
TEST_F(OptionsFile, ACaloriesValueOutOfTheDialogsRangeReadsAs3500) {
    // Both ends are exclusive: 1000 and 6000 read as 3500, while 1001 is kept.
    const struct {
        float stored;
        float read;
    } cases[] = {{0.0f, 3500.0f},    {std::nanf(""), 3500.0f}, {-3500.0f, 3500.0f}, {3.4e38f, 3500.0f},
                 {1000.0f, 3500.0f}, {6000.0f, 3500.0f},       {1001.0f, 1001.0f},  {2500.5f, 2500.5f}};
    for (const auto& c : cases) {
        // The first four bytes only make room for the float written over them; the codes after
        // them, 43 and 12, are good.
        std::string bytes = "\x00\x00\x00\x00\x2b\x00\x0c\x00"s;
        WriteLittleFloat(reinterpret_cast<unsigned char*>(bytes.data()), c.stored);
        WorkingDirectory::Write(kOptionsFileName, bytes);
        LoadOptions();
        EXPECT_FLOAT_EQ(gOptions.caloriesPerPound, c.read) << c.stored;
        // 43 is not the built-in database, so seeing it shows that the rest of the file was used
        // even where the calories were replaced.
        EXPECT_EQ(gOptions.database, 43) << c.stored;
    }
}
}  // namespace
