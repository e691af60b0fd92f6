// Resource scripts (.rc subset): dialog and menu templates, bitmaps and icons compiled into a program.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

enum class ControlKind { Static, Edit, Button, ListBox, ScrollBar };

struct DialogItemTemplate {
    ControlKind kind = ControlKind::Static;
    std::string text;
    int id = -1;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    DWORD style = 0;                   // WS_* | BS_* / ES_* / LBS_* / SS_* / SBS_*
    int line = 0;                      // line in the script, for messages
};

struct DialogTemplate {
    std::string name;  // as written in the script
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0;
    std::string caption;
    std::string fontFace;  // empty: the system font
    int fontPointSize = 0;
    std::vector<DialogItemTemplate> items;
};

struct MenuItemTemplate {
    std::string text;  // empty for a separator
    UINT id = 0;
    UINT flags = 0;  // MF_GRAYED, MF_CHECKED, MF_SEPARATOR, MF_POPUP
    std::vector<MenuItemTemplate> children;
};

struct MenuTemplate {
    std::string name;
    std::vector<MenuItemTemplate> items;  // the popups of the bar
};

// A decoded picture: width * height pixels, row 0 at the top, 0x00RRGGBB each.
struct BitmapResource {
    std::string name;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;  // as stored in the file
    std::vector<std::uint32_t> pixels;
};

class DeferredScripts;

struct ResourceSet {
    std::vector<DialogTemplate> dialogs;
    std::vector<MenuTemplate> menus;
    std::vector<BitmapResource> bitmaps;
    std::vector<BitmapResource> icons;
    // Scripts parsed only when a look-up misses what is parsed already: a program's start needs
    // its menus and pictures, not the dialogs. None when everything was parsed at once.
    std::shared_ptr<const DeferredScripts> deferred;

    // Case-insensitive look-ups; nullptr when absent.
    const DialogTemplate* findDialog(std::string_view name) const;
    const MenuTemplate* findMenu(std::string_view name) const;
    const BitmapResource* findBitmap(std::string_view name) const;
    const BitmapResource* findIcon(std::string_view name) const;
};

// Files a script names (BITMAP, ICON) by their file name, as embedded in the program.
using ResourceFiles = std::map<std::string, std::vector<std::uint8_t>>;

// Script texts that name no file, kept until first needed; the texts outlive this.
class DeferredScripts {
public:
    explicit DeferredScripts(std::vector<std::string_view> scripts) : scripts_(std::move(scripts)) {}
    // Every script, parsed at the first call. A malformed one adds nothing, as at a program's start.
    const ResourceSet& parsed() const;

private:
    std::vector<std::string_view> scripts_;
    mutable std::once_flag once_;
    mutable std::unique_ptr<ResourceSet> parsed_;
};

// Parses one script into `out` (adding to what it holds). On a malformed script answers false and
// sets `error` to "LINE: message"; `out` then holds nothing of this script.
bool ParseResourceScript(std::string_view script, const ResourceFiles& files, ResourceSet& out, std::string& error);

// Decodes a Windows BMP (1, 4, 8, 24 bits, uncompressed); false on anything else or damage.
bool DecodeBmp(const std::vector<std::uint8_t>& bytes, BitmapResource& out);
// Decodes the first image of a Windows ICO file holding a BMP image.
bool DecodeIco(const std::vector<std::uint8_t>& bytes, BitmapResource& out);
