/*
 * Hands out window handles and finds the records behind them, and keeps the list of top-level
 * windows beside the slots. A handle joins a slot index with the slot's reuse count, and lookups
 * check both, so a handle stops working once its window is freed. Freed slots are reused, last
 * freed first. The walks up the parent chain and the searches for the main and active window build
 * on the same lookup. All of it shares one static table without locking.
 */
#include "platform/window_table.h"

#include <algorithm>
#include <memory>

namespace {
constexpr std::uint32_t kIndexBits = 20;
constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;

struct Slot {
    // Held by pointer so that a record stays at its address when the slots vector grows while a
    // caller still holds a reference.
    std::unique_ptr<WindowRecord> record;
    std::uint32_t generation = 0;
    bool alive = false;
};

struct WindowTable {
    std::vector<Slot> slots{1};  // slot 0 stands for "no window"
    std::vector<std::uint32_t> freeSlots;
    std::vector<HWND> topLevel;
};

WindowTable& Table() {
    static WindowTable table;
    return table;
}

HWND HandleOf(std::uint32_t index, std::uint32_t generation) {
    // Index 3 in its second use gives 0x00200003. The low 12 bits of the count fit above the 20
    // index bits.
    return HWND(index | ((generation & ((1u << (32 - kIndexBits)) - 1)) << kIndexBits));
}
}  // namespace

WindowRecord* FindWindowRecord(HWND window) {
    auto& table = Table();
    std::uint32_t index = window.value & kIndexMask;
    if (index == 0 || index >= table.slots.size()) return nullptr;
    Slot& slot = table.slots[index];
    if (!slot.alive || HandleOf(index, slot.generation) != window) return nullptr;
    return slot.record.get();
}

WindowRecord& NewWindowRecord() {
    auto& table = Table();
    std::uint32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    Slot& slot = table.slots[index];
    // Counted up before the handle is built, so a first use has generation 1 and handles of the
    // slot's previous window no longer match.
    ++slot.generation;
    slot.alive = true;
    if (slot.record) {
        *slot.record = WindowRecord{};
    } else {
        slot.record = std::make_unique<WindowRecord>();
    }
    slot.record->state.handle = HandleOf(index, slot.generation);
    return *slot.record;
}

void FreeWindowRecord(HWND window) {
    if (!FindWindowRecord(window)) return;
    auto& table = Table();
    std::uint32_t index = window.value & kIndexMask;
    // The record's memory stays with the slot until NewWindowRecord resets it for the next window.
    table.slots[index].alive = false;
    table.freeSlots.push_back(index);
}

void ClearWindowTable() {
    auto& table = Table();
    table.slots.clear();
    // Puts back slot 0; without it the first new window would get index 0, which lookups reject.
    // Reuse counts start over as well, so handles from before must not be kept.
    table.slots.emplace_back();
    table.freeSlots.clear();
    table.topLevel.clear();
}

void AddTopLevel(HWND window) { Table().topLevel.push_back(window); }

void RemoveTopLevel(HWND window) {
    auto& list = Table().topLevel;
    list.erase(std::remove(list.begin(), list.end(), window), list.end());
}

void NotifyDriver(HWND window, ModelChange what) {
    if (window) CurrentDriver().modelChanged(window, what);
}

bool IsTopLevelKind(const WindowState& state) {
    // A program window with WS_CHILD lives inside a parent and does not count; a dialog counts
    // whatever its style.
    return state.kind == WindowKind::Dialog || (state.kind == WindowKind::TopLevel && !(state.style & WS_CHILD));
}

HWND TopLevelOf(HWND window) {
    const WindowRecord* record = FindWindowRecord(window);
    while (record && !IsTopLevelKind(record->state)) {
        window = record->state.parent;
        record = FindWindowRecord(window);
    }
    return record ? window : HWND();
}

bool IsWithin(HWND window, HWND ancestor) {
    for (const WindowRecord* record = FindWindowRecord(window); record;
         record = IsTopLevelKind(record->state) ? nullptr : FindWindowRecord(record->state.parent)) {
        if (record->state.handle == ancestor) return true;
    }
    return false;
}

// ---- read access for drivers -------------------------------------------------------------------

const WindowState* FindWindowState(HWND window) {
    const WindowRecord* record = FindWindowRecord(window);
    return record ? &record->state : nullptr;
}

std::vector<HWND> TopLevelWindows() { return Table().topLevel; }

HWND MainWindow() {
    for (HWND window : Table().topLevel) {
        const WindowRecord* record = FindWindowRecord(window);
        if (record && record->state.kind == WindowKind::TopLevel) return window;
    }
    return HWND();
}

HWND ActiveInputWindow() {
    const auto& list = Table().topLevel;
    // Searches from the newest window back, so of several open dialogs the last one created gets
    // the input. Ended, hidden or disabled dialogs are passed over.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const WindowRecord* record = FindWindowRecord(*it);
        if (record && record->state.kind == WindowKind::Dialog && record->state.visible && record->state.enabled &&
            !record->dialogEnded)
            return *it;
    }
    return MainWindow();
}
