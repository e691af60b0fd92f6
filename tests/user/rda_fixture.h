// A fresh working directory, a driver that keeps every message box, a user and options to load
// allowances for, and files of allowances made to measure.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/nutrient_table.h"
#include "platform/fake_driver.h"
#include "shell/session.h"
#include "support/planner_run.h"
#include "user/options.h"
#include "user/rdas.h"
#include "user/user_record.h"

struct ShownBox {
    HWND owner;
    std::string text;
    std::string caption;
    UINT style;
};

class MessageRecorder : public FakeDriver {
public:
    std::vector<ShownBox> boxes;
    int messageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) override {
        boxes.push_back({owner, std::string(text), std::string(caption), style});
        return IDOK;
    }
};

// Line n of the made-up RDAS.DAT holds n * 100 + k in value field k.
inline float MadeUpValue(int line, int field) { return static_cast<float>(line * 100 + field); }

inline std::string MadeUpLine(int line) {
    std::string text = "line " + std::to_string(line);
    for (int field = 1; field <= 36; ++field) {
        text += "," + std::to_string(line * 100 + field);
    }
    return text + "\n";
}

inline std::string MadeUpTable(int lineCount = 93) {
    std::string table;
    for (int line = 0; line < lineCount; ++line) table += MadeUpLine(line);
    return table;
}

// A record of rdas.dbs built byte by byte: the 40 name bytes, then 37 little-endian floats.
inline std::string PersonalRdaBytes(const std::string& nameBytes, const NutrientValues& values) {
    std::string bytes = nameBytes;
    bytes.resize(40, '\0');
    for (float value : values) {
        auto bits = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((bits >> shift) & 0xFF);
    }
    return bytes;
}

// Every value `base` + index.
inline NutrientValues CountingValues(float base) {
    NutrientValues values;
    for (int index = 0; index < kNutrientCount; ++index) values[index] = base + static_cast<float>(index);
    return values;
}

class RdaTest : public testing::Test {
protected:
    RdaTest() {
        SetDriver(&driver);
        InitSession();
        SetUser("Alice", 30.0f, CategoryFemale);
    }
    ~RdaTest() override { SetDriver(nullptr); }

    static void SetUser(const char* name, float age, int category) {
        std::memset(gUser.name, 0, sizeof gUser.name);
        std::strcpy(gUser.name, name);
        gUser.age = age;
        gUser.category = static_cast<std::int16_t>(category);
    }

    PlannerDirectory directory;
    MessageRecorder driver;
};
