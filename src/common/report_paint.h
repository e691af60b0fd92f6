// Painting the main window: nothing when empty, else the titles and the text or the graph.
#pragma once

#include "platform/win_types.h"

void PaintReportView(HWND window);
