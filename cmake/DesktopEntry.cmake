# Run by `cmake --install`: writes the desktop entry with its Exec for the final prefix.
# A package's program is on PATH; a folder install's is named by its full path, quoted as the
# desktop entry rules ask, so that a prefix with blanks, quotes or a percent sign still starts.
if(GLYPHWELL_ENTRY_LAYOUT STREQUAL "system")
  set(EXEC glyphwell)
else()
  set(program "${CMAKE_INSTALL_PREFIX}/glyphwell")
  # Inside the quotes: \ " ` $ take a backslash; then the value's own escape doubles every \.
  string(REGEX REPLACE "([\\\"`$])" "\\\\\\1" program "${program}")
  string(REPLACE "\\" "\\\\" program "${program}")
  string(REPLACE "%" "%%" program "${program}")
  set(EXEC "\"${program}\"")
endif()
configure_file("${GLYPHWELL_ENTRY_IN}" "${GLYPHWELL_ENTRY_OUT}" @ONLY)
