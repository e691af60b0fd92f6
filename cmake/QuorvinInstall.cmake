# Installing the planner, its installer, the shipped data, the desktop files, the manual pages and
# the package's notices; a .deb by CPack. The installed `quorvin` is a launcher that starts the
# planner in the per-user data folder.
include(GNUInstallDirs)

set(QUORVIN_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quorvin)
set(QUORVIN_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/quorvin)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The shipped data stays read-only for the person, who is not its owner: the launcher copies it.
file(GLOB quorvin_shipped_data ${PROJECT_SOURCE_DIR}/data/*.*)
list(FILTER quorvin_shipped_data EXCLUDE REGEX "\\.md$")
install(FILES ${quorvin_shipped_data} DESTINATION ${QUORVIN_DATA_DIR})

install(TARGETS quorvin-script RUNTIME DESTINATION ${QUORVIN_PROGRAM_DIR})
if(QUORVIN_BUILD_QT)
  install(TARGETS quorvin RUNTIME DESTINATION ${QUORVIN_PROGRAM_DIR})
  # Printing support, which the planner loads from beside itself on the first print.
  install(TARGETS quorvin_printing LIBRARY DESTINATION ${QUORVIN_PROGRAM_DIR})
  # An installer named `install` would shadow the system's own command, and Ninja's alias of that
  # name would clash with the install step.
  set_target_properties(install-program PROPERTIES OUTPUT_NAME quorvin-install)
  install(TARGETS install-program RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

file(RELATIVE_PATH QUORVIN_DATA_RELATIVE /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${QUORVIN_DATA_DIR})
file(RELATIVE_PATH QUORVIN_PROGRAM_RELATIVE /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${QUORVIN_PROGRAM_DIR}/quorvin)
configure_file(${PROJECT_SOURCE_DIR}/packaging/quorvin.in ${PROJECT_BINARY_DIR}/packaging/quorvin @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/quorvin DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/quorvin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# packaging/icons/quorvin-SIZE.png, as tools/artwork/make_artwork.py draws them.
file(GLOB quorvin_icons ${PROJECT_SOURCE_DIR}/packaging/icons/quorvin-*.png)
foreach(icon ${quorvin_icons})
  string(REGEX REPLACE ".*-([0-9]+)\\.png$" "\\1" size ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quorvin.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/io.github.quorvin.quorvin.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog compressed as Debian keeps them, without a time stamp so that
# two builds give the same bytes.
find_program(GZIP gzip REQUIRED)
function(quorvin_gzip source destination)
  get_filename_component(name ${source} NAME)
  set(output ${PROJECT_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${output} COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\"" ${GZIP} ${source} ${output}
                     DEPENDS ${source} VERBATIM)
  list(APPEND QUORVIN_COMPRESSED ${output})
  set(QUORVIN_COMPRESSED ${QUORVIN_COMPRESSED} PARENT_SCOPE)
  install(FILES ${output} DESTINATION ${destination})
endfunction()
set(QUORVIN_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quorvin)
quorvin_gzip(${PROJECT_SOURCE_DIR}/docs/man/quorvin.1 ${CMAKE_INSTALL_MANDIR}/man1)
if(QUORVIN_BUILD_QT)
  quorvin_gzip(${PROJECT_SOURCE_DIR}/docs/man/quorvin-install.1 ${CMAKE_INSTALL_MANDIR}/man1)
endif()
quorvin_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${QUORVIN_DOC_DIR})
add_custom_target(compressed_docs ALL DEPENDS ${QUORVIN_COMPRESSED})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${QUORVIN_DOC_DIR})

# The installed tree holds every file and the planner starts from it with its shipped data; the
# package passes lintian where lintian is installed.
if(BUILD_TESTING AND QUORVIN_BUILD_QT)
  add_test(NAME install.InstalledTreeStartsThePlanner
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-install ${PROJECT_BINARY_DIR})
endif()
# Sanitized programs are never packaged, and go without the hardening a package needs.
if(BUILD_TESTING AND QUORVIN_BUILD_QT AND NOT QUORVIN_SANITIZE)
  add_test(NAME install.PackagePassesLintian
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-package ${PROJECT_BINARY_DIR})
  set_tests_properties(install.PackagePassesLintian PROPERTIES SKIP_RETURN_CODE 77)
  # Both install from the build folder, which holds the one install_manifest.txt they write.
  set_tests_properties(install.InstalledTreeStartsThePlanner install.PackagePassesLintian
                       PROPERTIES RESOURCE_LOCK install_manifest)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvin)
set(CPACK_PACKAGE_VENDOR "The Quorvin developers")
set(CPACK_PACKAGE_CONTACT "The Quorvin developers <quorvin@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "diet and exercise planner")
# Debian shows the description as it is: lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Quorvin keeps user profiles with their energy targets and weight goals,"
  "recommended daily allowances from six national systems, and a food database"
  "to browse, sort and search."
  ""
  "Week and day plans of meals and exercise give their daily totals; recipes"
  "become foods of their own, beside the foods you enter yourself. The nutrient"
  "analysis of a meal plan and the weight analysis of a day or a week are shown"
  "as graphs or text, and every report can be printed through CUPS, to PDF or to"
  "text.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
