/*
 * Each look-up searches its own vector through FindByName, so a returned pointer points into the
 * set and may dangle once that vector grows.
 */
#include "platform/resources.h"

#include "platform/resource_names.h"

const DialogTemplate* ResourceSet::findDialog(std::string_view name) const { return FindByName(dialogs, name); }
const MenuTemplate* ResourceSet::findMenu(std::string_view name) const { return FindByName(menus, name); }
const BitmapResource* ResourceSet::findBitmap(std::string_view name) const { return FindByName(bitmaps, name); }
const BitmapResource* ResourceSet::findIcon(std::string_view name) const { return FindByName(icons, name); }
