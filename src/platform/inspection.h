// Named views of program state that a scripted run prints ("dump NAME"). The program registers
// its own tables; the automation driver looks them up.
#pragma once

#include <functional>
#include <ostream>
#include <string>

using Inspection = std::function<void(std::ostream&)>;

void RegisterInspection(const std::string& name, Inspection inspection);
// nullptr when no inspection of that name is registered.
const Inspection* FindInspection(const std::string& name);
