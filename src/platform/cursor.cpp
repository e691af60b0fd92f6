// Cursors are their standard numbers; the driver shows the one set.
#include "platform/driver.h"
#include "platform/resets.h"
#include "platform/windows.h"

namespace {
HCURSOR gCursor(IDC_ARROW);
int gShowCount = 0;
}  // namespace

HCURSOR LoadCursor(HINSTANCE, int cursorId) { return HCURSOR(static_cast<std::uint32_t>(cursorId)); }

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR previous = gCursor;
    gCursor = cursor;
    // The driver hears of a change only when the cursor differs, so setting the same one twice
    // makes one call.
    if (cursor != previous) CurrentDriver().setCursor(static_cast<int>(cursor.value));
    return previous;
}

// Answers the count after the step: from 0, a first hide gives -1.
int ShowCursor(BOOL show) { return show ? ++gShowCount : --gShowCount; }

void ResetCursor() {
    gCursor = HCURSOR(IDC_ARROW);
    gShowCount = 0;
}
