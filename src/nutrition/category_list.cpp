/*
 * Turns list box positions into category numbers by counting the categories that the database
 * choice lets through.
 */
#include "nutrition/category_list.h"

#include "nutrition/category_names.h"
#include "user/options.h"

bool CategoryIsListed(int category) {
    return gOptions.database != kDatabasePersonal || !IsProfessionalCategory(category);
}

// With the personal database category 2, "Baby Foods (A)", is skipped, so position 2 gives
// category 3.
int CategoryForListIndex(int position) {
    int shown = 0;
    for (int category = 0; category < kCategoryCount; ++category) {
        if (!CategoryIsListed(category)) {
            continue;
        }
        if (shown == position) {
            return category;
        }
        ++shown;
    }
    return kCategoryCount;
}
