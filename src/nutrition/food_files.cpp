/*
 * Measures the main food file by seeking to its end; the bisection takes that length as its upper
 * bound.
 */
#include "nutrition/food_files.h"

#include "platform/files.h"
#include "platform/windows.h"

std::int32_t gFoodFileLength = -1;

void NoteFoodFileLength() {
    HFILE file = _lopen(kFoodFileName, OF_READ);
    if (file == HFILE_ERROR) {
        gFoodFileLength = -1;
        return;
    }
    gFoodFileLength = static_cast<std::int32_t>(_llseek(file, 0, SEEK_FROM_END));
    _lclose(file);
}
