# Installing the planner, its installer, the shipped data and the desktop files; a .deb by CPack.
# The installed `quorvin` is a launcher that starts the planner in the per-user data folder.
include(GNUInstallDirs)

set(QUORVIN_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quorvin)
set(QUORVIN_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/quorvin)

file(GLOB quorvin_shipped_data ${PROJECT_SOURCE_DIR}/data/*.*)
list(FILTER quorvin_shipped_data EXCLUDE REGEX "\\.md$")
install(FILES ${quorvin_shipped_data} DESTINATION ${QUORVIN_DATA_DIR}
        PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)

install(TARGETS quorvin-script RUNTIME DESTINATION ${QUORVIN_PROGRAM_DIR})
if(QUORVIN_BUILD_QT)
  install(TARGETS quorvin RUNTIME DESTINATION ${QUORVIN_PROGRAM_DIR})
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
install(FILES ${PROJECT_SOURCE_DIR}/packaging/quorvin.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/io.github.quorvin.Quorvin.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The installed tree holds every file and the planner starts from it with its shipped data.
if(QUORVIN_BUILD_QT)
  add_test(NAME install.InstalledTreeStartsThePlanner
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-install ${PROJECT_BINARY_DIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvin)
set(CPACK_PACKAGE_VENDOR "The Quorvin developers")
set(CPACK_PACKAGE_CONTACT "The Quorvin developers <quorvin@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Diet and exercise planner")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
