// Fonts, pens, brushes, bitmaps and icons: stock objects and the ones the program creates.
#include <optional>
#include <vector>

#include "platform/device_context.h"
#include "platform/model.h"
#include "platform/resets.h"
#include "platform/windows.h"

namespace {
// Stock objects have fixed handles above every created one.
constexpr std::uint32_t kStockBase = 0x10000;

// A handle is an index plus one, so 0 never names an object. Removal empties an entry without
// shifting the others, which keeps their handles valid, and the index last freed is used first:
// after adding 1, 2 and 3 and removing 2, the next add answers 2. An old handle can therefore come
// to name a newer object. A pointer from find is good only until the table next changes, since add
// may move the entries.
template <class Value>
class ObjectTable {
public:
    std::uint32_t add(Value value) {
        if (!free_.empty()) {
            std::uint32_t index = free_.back();
            free_.pop_back();
            entries_[index] = std::move(value);
            return index + 1;
        }
        entries_.emplace_back(std::move(value));
        return static_cast<std::uint32_t>(entries_.size());
    }
    const Value* find(std::uint32_t handle) const {
        if (handle == 0 || handle > entries_.size() || !entries_[handle - 1]) return nullptr;
        return &*entries_[handle - 1];
    }
    bool remove(std::uint32_t handle) {
        // This test also stops a second removal of the same handle. Without it the index would be
        // listed as free twice, and two later objects would share one handle.
        if (!find(handle)) return false;
        entries_[handle - 1].reset();
        free_.push_back(handle - 1);
        return true;
    }
    void clear() {
        entries_.clear();
        free_.clear();
    }

private:
    std::vector<std::optional<Value>> entries_;
    std::vector<std::uint32_t> free_;
};

// Each kind has its own table, so the number 1 can be a font and a pen at the same time; the type
// of the handle selects the table.
ObjectTable<FontSpec> gFonts;
ObjectTable<PenSpec> gPens;
ObjectTable<BrushSpec> gBrushes;
// Bitmaps and icons are held as pointers to the program's resources. Removing an entry drops the
// pointer only, and the resource must live as long as a handle to it is in use.
ObjectTable<const BitmapResource*> gBitmaps;
ObjectTable<const BitmapResource*> gIcons;

// Created handles count up from 1, so the two ranges stay apart while a table has fewer than 65536
// entries.
bool IsStock(std::uint32_t handle) { return handle >= kStockBase; }
int StockId(std::uint32_t handle) { return static_cast<int>(handle - kStockBase); }
}  // namespace

HFONT DefaultFont() { return GetStockFont(SYSTEM_FONT); }
HPEN DefaultPen() { return GetStockPen(BLACK_PEN); }
HBRUSH DefaultBrush() { return GetStockBrush(WHITE_BRUSH); }

// An unknown or deleted handle yields a default FontSpec, not an error, so the caller needs no
// check. PenOf and BrushOf do the same with their own types.
FontSpec FontOf(HFONT font) {
    if (IsStock(font.value)) {
        FontSpec spec;
        spec.stockId = StockId(font.value);
        spec.fixedPitch = spec.stockId == ANSI_FIXED_FONT || spec.stockId == SYSTEM_FIXED_FONT;
        return spec;
    }
    const FontSpec* created = gFonts.find(font.value);
    return created ? *created : FontSpec{};
}

PenSpec PenOf(HPEN pen) {
    if (IsStock(pen.value)) {
        switch (StockId(pen.value)) {
        case WHITE_PEN: return PenSpec{PS_SOLID, 1, RGB(255, 255, 255)};
        case NULL_PEN: return PenSpec{PS_NULL, 1, RGB(0, 0, 0)};
        // BLACK_PEN has no case of its own: it takes the default values of PenSpec, so changing
        // those changes the pen that DefaultPen answers. WHITE_BRUSH depends on BrushSpec in the
        // same way.
        default: return PenSpec{};
        }
    }
    const PenSpec* created = gPens.find(pen.value);
    return created ? *created : PenSpec{};
}

BrushSpec BrushOf(HBRUSH brush) {
    if (IsStock(brush.value)) {
        switch (StockId(brush.value)) {
        case LTGRAY_BRUSH: return BrushSpec{false, RGB(192, 192, 192)};
        case GRAY_BRUSH: return BrushSpec{false, RGB(128, 128, 128)};
        case BLACK_BRUSH: return BrushSpec{false, RGB(0, 0, 0)};
        case NULL_BRUSH: return BrushSpec{true, RGB(255, 255, 255)};
        default: return BrushSpec{};
        }
    }
    const BrushSpec* created = gBrushes.find(brush.value);
    return created ? *created : BrushSpec{};
}

const BitmapResource* BitmapOf(HBITMAP bitmap) {
    // The table stores pointers, so find answers a pointer to a pointer, which is followed once
    // after the null check.
    const BitmapResource* const* found = gBitmaps.find(bitmap.value);
    return found ? *found : nullptr;
}

// The stock number is added to the base, so stock font 13 has the handle 0x1000D, and StockId gets
// 13 back by subtracting.
HFONT GetStockFont(int stockFont) { return HFONT(kStockBase + static_cast<std::uint32_t>(stockFont)); }
HPEN GetStockPen(int stockPen) { return HPEN(kStockBase + static_cast<std::uint32_t>(stockPen)); }
HBRUSH GetStockBrush(int stockBrush) { return HBRUSH(kStockBase + static_cast<std::uint32_t>(stockBrush)); }

HFONT CreateFont(int height, int width, int weight, BOOL fixedPitch, const std::string& face) {
    FontSpec spec;
    spec.stockId = 0;
    spec.height = height;
    spec.width = width;
    spec.weight = weight;
    spec.fixedPitch = fixedPitch != FALSE;
    spec.face = face;
    return HFONT(gFonts.add(std::move(spec)));
}

HPEN CreatePen(int style, int width, COLORREF colour) { return HPEN(gPens.add(PenSpec{style, width, colour})); }

HBRUSH CreateSolidBrush(COLORREF colour) { return HBRUSH(gBrushes.add(BrushSpec{false, colour})); }

HFONT SelectObject(HDC dc, HFONT font) { return ExchangeContextState(dc, &DeviceContext::font, font); }

HPEN SelectObject(HDC dc, HPEN pen) { return ExchangeContextState(dc, &DeviceContext::pen, pen); }

HBRUSH SelectObject(HDC dc, HBRUSH brush) { return ExchangeContextState(dc, &DeviceContext::brush, brush); }

// Only a memory context takes a bitmap. The empty handle answers a failure, but it can also mean
// that no bitmap was selected before.
HBITMAP SelectObject(HDC dc, HBITMAP bitmap) {
    DeviceContext* context = FindDeviceContext(dc);
    if (!context || context->kind != DeviceContext::Kind::Memory) return HBITMAP();
    HBITMAP previous = context->bitmap;
    context->bitmap = bitmap;
    return previous;
}

// Deleting a stock object answers TRUE and changes nothing, as it has no table entry. A created
// object answers TRUE once, then FALSE until its number is given out again.
BOOL DeleteObject(HFONT font) { return IsStock(font.value) || gFonts.remove(font.value) ? TRUE : FALSE; }
BOOL DeleteObject(HPEN pen) { return IsStock(pen.value) || gPens.remove(pen.value) ? TRUE : FALSE; }
BOOL DeleteObject(HBRUSH brush) { return IsStock(brush.value) || gBrushes.remove(brush.value) ? TRUE : FALSE; }
BOOL DeleteObject(HBITMAP bitmap) { return gBitmaps.remove(bitmap.value) ? TRUE : FALSE; }

// Every load adds an entry, so loading one name twice gives two handles on the same resource, each
// to be deleted separately.
HBITMAP LoadBitmap(HINSTANCE, const std::string& resourceName) {
    const BitmapResource* bitmap = ProgramResources().findBitmap(resourceName);
    return bitmap ? HBITMAP(gBitmaps.add(bitmap)) : HBITMAP();
}

SIZE GetBitmapSize(HBITMAP bitmap) {
    const BitmapResource* resource = BitmapOf(bitmap);
    return resource ? SIZE{resource->width, resource->height} : SIZE{};
}

HICON LoadIcon(HINSTANCE, const std::string& resourceName) {
    const BitmapResource* icon = ProgramResources().findIcon(resourceName);
    return icon ? HICON(gIcons.add(icon)) : HICON();
}

// Numbering starts again at 1 in each table, so a handle kept from before the reset may name a new
// object afterwards. Stock handles are computed and stay valid.
void ResetGdi() {
    gFonts.clear();
    gPens.clear();
    gBrushes.clear();
    gBitmaps.clear();
    gIcons.clear();
}
