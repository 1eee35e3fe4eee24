# Run by `cmake --install`: writes the search provider's D-Bus service file with its Exec for the
# final prefix. The bus wants the program's full path and reads Exec in two steps: first the file's
# own escapes (\\ for a backslash; any other backslash makes the bus drop the whole file), then
# words as a shell splits them. So the path goes in single quotes (a quote inside as '\''), and
# then every backslash is doubled.
if(GLYPHWELL_SERVICE_LAYOUT STREQUAL "system")
  set(program "${CMAKE_INSTALL_PREFIX}/${GLYPHWELL_SERVICE_BINDIR}/glyphwell")
else()
  set(program "${CMAKE_INSTALL_PREFIX}/glyphwell")
endif()
string(REPLACE "'" "'\\''" program "${program}")
set(EXEC "'${program}'")
string(REPLACE "\\" "\\\\" EXEC "${EXEC}")
configure_file("${GLYPHWELL_SERVICE_IN}" "${GLYPHWELL_SERVICE_OUT}" @ONLY)
