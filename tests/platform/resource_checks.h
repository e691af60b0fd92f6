// Checks every program's compiled resources share.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "resources/embedded_resources.h"

// A malformed script fails here with its file name and the parser's "LINE: message".
inline void ExpectEveryScriptParses(const EmbeddedResources& embedded) {
    // Without this an empty list would pass, there being nothing to fail.
    ASSERT_FALSE(embedded.scripts.empty());
    ResourceSet resources;
    std::string errors;
    EXPECT_TRUE(BuildResourceSet(embedded, resources, errors)) << errors;
}

// Every script parsed at once, deferred ones included.
inline ResourceSet WholeResourceSet(const EmbeddedResources& embedded) {
    ResourceSet resources;
    std::string errors;
    // The result is not looked at here; reporting parse errors is the task of
    // ExpectEveryScriptParses.
    BuildResourceSet(embedded, resources, errors);
    return resources;
}

inline void ExpectEveryControlInsideItsDialog(const EmbeddedResources& embedded) {
    const ResourceSet resources = WholeResourceSet(embedded);
    ASSERT_FALSE(resources.dialogs.empty());
    for (const DialogTemplate& dialog : resources.dialogs) {
        for (const DialogItemTemplate& item : dialog.items) {
            // Touching the far edge is allowed: in a dialog 100 wide, an item at x 60 may be 40
            // wide but not 41.
            EXPECT_TRUE(item.x >= 0 && item.y >= 0 && item.cx > 0 && item.cy > 0 && item.x + item.cx <= dialog.cx &&
                        item.y + item.cy <= dialog.cy)
                << dialog.name << " control " << item.id << " \"" << item.text << "\" on line " << item.line;
        }
    }
}

// Returns the first item with the id, or nullptr. The pointer leads into the dialog's own list, so
// it lasts only as long as that list is unchanged.
inline const DialogItemTemplate* FindItem(const DialogTemplate& dialog, int id) {
    for (const DialogItemTemplate& item : dialog.items) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

inline bool IsPushButton(const DialogItemTemplate& item) {
    // The button type is a number in the low bits, not a set of flags, and BS_PUSHBUTTON is 0, so
    // it has to be masked out and compared whole.
    const DWORD type = item.style & BS_TYPEMASK;
    return item.kind == ControlKind::Button && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

// The label's line crosses the field's and the label ends left of the field.
inline void ExpectLabelBeside(const DialogTemplate& dialog, const std::string& label, int fieldId) {
    const DialogItemTemplate* field = FindItem(dialog, fieldId);
    ASSERT_NE(field, nullptr) << fieldId;
    const DialogItemTemplate* text = nullptr;
    for (const DialogItemTemplate& item : dialog.items) {
        // With several labels of the same text the last one is used.
        if (item.kind == ControlKind::Static && item.text == label) text = &item;
    }
    ASSERT_NE(text, nullptr) << label;
    EXPECT_LE(text->x + text->cx, field->x) << label;
    // Two spans overlap when each starts before the other ends: a label at y 10, 8 high, and a
    // field at y 8, 12 high, pass as 10 < 20 and 8 < 18.
    EXPECT_TRUE(text->y < field->y + field->cy && field->y < text->y + text->cy) << label;
}
