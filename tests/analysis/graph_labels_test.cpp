// A graph's label stays inside its column: where it fits from its own place, moved left where it
// fits only further left, in a smaller font where the column is narrower than the label.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/graph_drawing.h"
#include "platform/blank_canvas.h"
#include "platform/device_context.h"
#include "platform/windows.h"

namespace {
// Characters half as wide as the font is high, as a real font's are near enough: a smaller font
// makes narrower text.
class ScalingCanvas final : public BlankCanvas<> {
public:
    struct Drawn {
        int x;
        int y;
        int height;  // 0: the graph's own font
        std::string text;
        bool operator==(const Drawn&) const = default;
    };
    std::vector<Drawn> drawn;

    void drawText(int x, int y, std::string_view text, const FontSpec& font, COLORREF, bool, COLORREF) override {
        drawn.push_back(Drawn{x, y, font.stockId == 0 ? std::abs(font.height) : 0, std::string(text)});
    }
    SIZE textExtent(std::string_view text, const FontSpec& font) override {
        int height = HeightOf(font);
        return SIZE{static_cast<int>(text.size()) * height / 2, height};
    }
    TEXTMETRIC textMetrics(const FontSpec& font) override {
        TEXTMETRIC metrics{};
        metrics.tmHeight = HeightOf(font);
        metrics.tmAveCharWidth = metrics.tmHeight / 2;
        return metrics;
    }
    int deviceCaps(int) override { return 768; }

private:
    static int HeightOf(const FontSpec& font) { return font.stockId == 0 ? std::abs(font.height) : 16; }
};

struct LabelCase {
    const char* name;
    const char* text;
    int x;  // where the label would start
    ScalingCanvas::Drawn drawn;
};

// A column from 0 to 48 keeps labels within 2 to 46; the graph's font is 16 high, 8 a character.
const LabelCase kLabelCases[] = {
    {"AShortLabelStaysWhereItWasPut", "abc", 8, {8, 100, 0, "abc"}},
    {"ALabelThatWouldReachTheNextColumnMovesLeft", "abcde", 8, {6, 100, 0, "abcde"}},
    // 64 wide: 16 x 44 / 64 = 11 high makes it 44 wide, its foot where the graph font's would be.
    {"ALabelWiderThanTheColumnIsSetSmallerToFit", "abcdefgh", 8, {2, 105, 11, "abcdefgh"}},
    {"NoSmallerThanSevenPixelsHowLongTheLabel", "abcdefghijklmnopqrstuvwx", 8, {2, 109, 7, "abcdefghijklmnopqrstuvwx"}},
};

class GraphLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(GraphLabelTest, TheLabelIsDrawnInsideItsColumnInTheGraphFontOrASmallerOne) {
    ScalingCanvas canvas;
    HDC dc = NewDeviceContext(DeviceContext::Kind::Window, HWND(), &canvas);
    GraphFont font = SelectGraphFont(dc);
    DrawColumnLabel(dc, font, GetParam().x, 100, 0, 48, GetParam().text);
    // The graph's font is in the context again for what comes next.
    TextOut(dc, 0, 0, "next");
    RestoreFont(dc, font);
    FreeDeviceContext(dc);
    EXPECT_EQ(canvas.drawn, (std::vector<ScalingCanvas::Drawn>{GetParam().drawn, {0, 0, 0, "next"}}));
}

INSTANTIATE_TEST_SUITE_P(GraphLabels, GraphLabelTest, testing::ValuesIn(kLabelCases),
                         [](const testing::TestParamInfo<LabelCase>& test) { return std::string(test.param.name); });
}  // namespace
