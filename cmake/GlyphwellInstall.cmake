# What `cmake --install` puts where. Two layouts:
#   system  the layout of a package: PREFIX/bin/glyphwell, PREFIX/share/applications,
#           PREFIX/share/icons/hicolor, the AppStream metainfo, the man page and the Debian
#           copyright and changelog (a native package's: changelog.gz) (GNUInstallDirs).
#   folder  a user's own install (`./dev install`): the program alone in PREFIX, where it keeps
#           settings.ini beside itself, so that reinstalling over an earlier install keeps the
#           user's options; the desktop entry and icons go to GLYPHWELL_DATA_HOME (the user's XDG
#           data folder) so that the menu finds them.
include(GNUInstallDirs)

# The desktop id, from the product's host name glyphwell.example.org; main.cpp gives Qt the same,
# so that a Wayland compositor matches the window to its entry and icon.
set(GLYPHWELL_APP_ID org.example.glyphwell)

set(GLYPHWELL_INSTALL_LAYOUT system CACHE STRING "Install layout: system (a package) or folder (./dev install)")
set_property(CACHE GLYPHWELL_INSTALL_LAYOUT PROPERTY STRINGS system folder)

if(GLYPHWELL_INSTALL_LAYOUT STREQUAL "system")
  set(glyphwell_program_dir ${CMAKE_INSTALL_BINDIR})
  set(glyphwell_data_dir ${CMAKE_INSTALL_DATADIR})
elseif(GLYPHWELL_INSTALL_LAYOUT STREQUAL "folder")
  if(DEFINED ENV{XDG_DATA_HOME} AND NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
    set(glyphwell_default_data "$ENV{XDG_DATA_HOME}")
  else()
    set(glyphwell_default_data "$ENV{HOME}/.local/share")
  endif()
  set(GLYPHWELL_DATA_HOME "${glyphwell_default_data}" CACHE PATH "Where the folder layout puts the desktop entry and icons")
  set(glyphwell_program_dir .)
  set(glyphwell_data_dir "${GLYPHWELL_DATA_HOME}")
else()
  message(FATAL_ERROR "GLYPHWELL_INSTALL_LAYOUT is '${GLYPHWELL_INSTALL_LAYOUT}'; it must be system or folder")
endif()

install(TARGETS glyphwell RUNTIME DESTINATION ${glyphwell_program_dir})

set(glyphwell_icons ${glyphwell_data_dir}/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/glyphwell.svg
  DESTINATION ${glyphwell_icons}/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/glyphwell-${size}.png
    DESTINATION ${glyphwell_icons}/${size}x${size}/apps RENAME glyphwell.png)
endforeach()

# The entry's Exec is made at install time, when the prefix is final (`cmake --install --prefix`
# may change it). A package's program is on PATH; a folder install's is named by its full path,
# quoted as the desktop entry rules ask, so that a prefix with blanks or quotes still starts.
set(glyphwell_entry ${CMAKE_CURRENT_BINARY_DIR}/${GLYPHWELL_APP_ID}.desktop)
install(CODE "
  set(GLYPHWELL_ENTRY_LAYOUT \"${GLYPHWELL_INSTALL_LAYOUT}\")
  set(GLYPHWELL_ENTRY_IN \"${PROJECT_SOURCE_DIR}/resources/glyphwell.desktop.in\")
  set(GLYPHWELL_ENTRY_OUT \"${glyphwell_entry}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.cmake)
install(FILES ${glyphwell_entry} DESTINATION ${glyphwell_data_dir}/applications)

# The desktops' search (`glyphwell --search-provider`): the session bus starts it on demand by its
# service file; GNOME Shell finds it by its search-providers file, KRunner by its D-Bus plug-in file.
set(glyphwell_provider ${PROJECT_SOURCE_DIR}/resources/provider)
set(glyphwell_service ${CMAKE_CURRENT_BINARY_DIR}/org.example.glyphwell.SearchProvider.service)
install(CODE "
  set(GLYPHWELL_SERVICE_LAYOUT \"${GLYPHWELL_INSTALL_LAYOUT}\")
  set(GLYPHWELL_SERVICE_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(GLYPHWELL_SERVICE_IN \"${glyphwell_provider}/org.example.glyphwell.SearchProvider.service.in\")
  set(GLYPHWELL_SERVICE_OUT \"${glyphwell_service}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ProviderService.cmake)
install(FILES ${glyphwell_service} DESTINATION ${glyphwell_data_dir}/dbus-1/services)
install(FILES ${glyphwell_provider}/org.example.glyphwell.SearchProvider.ini
  DESTINATION ${glyphwell_data_dir}/gnome-shell/search-providers)
install(FILES ${glyphwell_provider}/org.example.glyphwell.krunner.desktop
  DESTINATION ${glyphwell_data_dir}/krunner/dbusplugins)

if(GLYPHWELL_INSTALL_LAYOUT STREQUAL "system")
  set(glyphwell_linux ${PROJECT_SOURCE_DIR}/resources/linux)
  install(FILES ${glyphwell_linux}/${GLYPHWELL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${glyphwell_linux}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  # Debian wants the man page and the changelog compressed, without a time stamp in the header so
  # that two builds give the same bytes.
  set(glyphwell_gzipped ${CMAKE_CURRENT_BINARY_DIR}/gzipped)
  install(CODE "
    file(MAKE_DIRECTORY \"${glyphwell_gzipped}\")
    foreach(name glyphwell.1 changelog)
      execute_process(COMMAND gzip -9nc \"${glyphwell_linux}/\${name}\"
        OUTPUT_FILE \"${glyphwell_gzipped}/\${name}.gz\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")
  install(FILES ${glyphwell_gzipped}/glyphwell.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${glyphwell_gzipped}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
