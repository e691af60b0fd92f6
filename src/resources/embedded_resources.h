// Resource scripts and the files they name, compiled into a program (cmake/EmbedResources.cmake).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/resources.h"

struct EmbeddedFile {
    std::string_view name;  // file name, without its folder
    std::span<const std::uint8_t> bytes;
};

struct EmbeddedResources {
    std::span<const EmbeddedFile> scripts;
    std::span<const EmbeddedFile> files;
};

// The script's text, as the parser takes it.
std::string_view ScriptText(const EmbeddedFile& script);

// The files the scripts may name, by file name.
ResourceFiles EmbeddedFileTable(const EmbeddedResources& embedded);

// Parses every script into `out`. A malformed script adds nothing and its fault goes to `errors`
// as "FILE:LINE: message"; the other scripts are still parsed. False when any script failed.
bool BuildResourceSet(const EmbeddedResources& embedded, ResourceSet& out, std::string& errors);

// What a program starts with: the scripts that may hold menus or pictures parsed, the others
// deferred to the first look-up that needs them. Faults are the test of the scripts' to report.
ResourceSet ParseEmbeddedResources(const EmbeddedResources& embedded);
