/*
 * Answers text and device measurements from the fixed constants, so that layout does not depend on
 * a real font or screen.
 */
#include "drivers/automation/fixed_metrics.h"

TEXTMETRIC FixedTextMetrics() {
    TEXTMETRIC metrics;
    metrics.tmHeight = kCharHeight;
    // Ascent and descent must add up to the height: 13 + 3 = 16.
    metrics.tmAscent = kCharHeight - 3;
    metrics.tmDescent = 3;
    metrics.tmInternalLeading = 0;
    metrics.tmExternalLeading = 0;
    metrics.tmAveCharWidth = kCharWidth;
    metrics.tmMaxCharWidth = kCharWidth;
    return metrics;
}

int FixedDeviceCaps(int index) {
    switch (index) {
    case HORZRES: return kScreenWidth;
    case VERTRES: return kScreenHeight;
    case LOGPIXELSX:
    case LOGPIXELSY: return kPixelsPerInch;
    default: return 0;
    }
}
