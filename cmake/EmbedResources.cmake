# quorvin_embed_resources(OUT_SOURCE var FUNCTION name SCRIPTS files... [FILES files...])
# Generates, at build time, a C++ source holding the bytes of the resource scripts and of the
# files they name (by file name), reachable as `const EmbeddedResources& name();`
# (resources/embedded_resources.h). Sets `var` to the generated source's path.
#
# The same file, run with `cmake -P`, writes that source.

set(QUORVIN_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(quorvin_embed_resources)
  cmake_parse_arguments(ARG "" "OUT_SOURCE;FUNCTION" "SCRIPTS;FILES" ${ARGN})
  set(names "")
  foreach(path ${ARG_SCRIPTS} ${ARG_FILES})
    get_filename_component(name ${path} NAME)
    if(name IN_LIST names)
      message(FATAL_ERROR "Two resource files are named ${name}; scripts find files by name alone.")
    endif()
    list(APPEND names ${name})
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${ARG_FUNCTION}.cpp)
  # Paths travel to the script joined by '|': a ';' would split the command line.
  string(REPLACE ";" "|" scripts "${ARG_SCRIPTS}")
  string(REPLACE ";" "|" files "${ARG_FILES}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DEMBED_OUTPUT=${output} -DEMBED_FUNCTION=${ARG_FUNCTION}
            -DEMBED_SCRIPTS=${scripts} -DEMBED_FILES=${files} -P ${QUORVIN_EMBED_SCRIPT}
    DEPENDS ${ARG_SCRIPTS} ${ARG_FILES} ${QUORVIN_EMBED_SCRIPT}
    COMMENT "Embedding resources for ${ARG_FUNCTION}"
    VERBATIM)
  set(${ARG_OUT_SOURCE} ${output} PARENT_SCOPE)
endfunction()

# Appends to `arrays` the definition of byte array `symbol` (with a 0 after the file's bytes, so
# no array is empty) and to `entries` the EmbeddedFile that views it.
function(_quorvin_embed_one path symbol out_arrays out_entries)
  file(READ ${path} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REPEAT "0x..," 16 line)  # CMake's expressions have no {n}
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  get_filename_component(name ${path} NAME)
  set(${out_arrays} "${${out_arrays}}const std::uint8_t ${symbol}[] = {\n    ${bytes}0x00};\n" PARENT_SCOPE)
  set(${out_entries} "${${out_entries}}    EmbeddedFile{\"${name}\", std::span<const std::uint8_t>(${symbol}, ${size})},\n" PARENT_SCOPE)
endfunction()

function(_quorvin_embed_group list prefix out_arrays out_table)
  string(REPLACE "|" ";" paths "${list}")
  list(LENGTH paths count)
  set(entries "")
  set(index 0)
  foreach(path ${paths})
    _quorvin_embed_one(${path} ${prefix}${index} ${out_arrays} entries)
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out_arrays} "${${out_arrays}}" PARENT_SCOPE)
  set(${out_table} "const std::array<EmbeddedFile, ${count}> ${prefix}s{{\n${entries}}};\n" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED EMBED_OUTPUT)
  set(arrays "")
  _quorvin_embed_group("${EMBED_SCRIPTS}" kScript arrays script_table)
  _quorvin_embed_group("${EMBED_FILES}" kFile arrays file_table)
  file(WRITE ${EMBED_OUTPUT}
"// Generated from the resource scripts and files at build time; edit those instead.
#include <array>
#include <cstdint>

#include \"resources/embedded_resources.h\"

namespace {
${arrays}
${script_table}
${file_table}}  // namespace

const EmbeddedResources& ${EMBED_FUNCTION}() {
    static const EmbeddedResources resources{kScripts, kFiles};
    return resources;
}
")
endif()
