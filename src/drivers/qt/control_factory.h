// The widget kind for each control of the model.
#pragma once

#include <memory>

#include "drivers/qt/control.h"

std::unique_ptr<Control> MakeControl(const WindowState& state, QWidget* parent, InputTracker& input);
