# What `cmake --install` puts where. Two layouts:
#   system  the layout of a package: PREFIX/bin/glyphwell, PREFIX/share/applications and
#           PREFIX/share/icons/hicolor (GNUInstallDirs).
#   folder  a user's own install (`./dev install`): the program alone in PREFIX, where it keeps
#           settings.ini beside itself, so that reinstalling over an earlier install keeps the
#           user's options; the desktop entry and icons go to GLYPHWELL_DATA_HOME (the user's XDG
#           data folder) so that the menu finds them.
include(GNUInstallDirs)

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
set(glyphwell_entry ${CMAKE_CURRENT_BINARY_DIR}/glyphwell.desktop)
install(CODE "
  set(GLYPHWELL_ENTRY_LAYOUT \"${GLYPHWELL_INSTALL_LAYOUT}\")
  set(GLYPHWELL_ENTRY_IN \"${PROJECT_SOURCE_DIR}/resources/glyphwell.desktop.in\")
  set(GLYPHWELL_ENTRY_OUT \"${glyphwell_entry}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.cmake)
install(FILES ${glyphwell_entry} DESTINATION ${glyphwell_data_dir}/applications)
