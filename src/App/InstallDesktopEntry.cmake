# Writes the desktop entry with the installed program's path. Run by `cmake --install`, which alone knows the prefix;
# the install rules of this folder set the QUADREL_ variables before it.
set(program "${CMAKE_INSTALL_PREFIX}/${QUADREL_BINDIR}/quadrel")
cmake_path(NORMAL_PATH program)
# A quoted argument of the entry's command line escapes ", `, $ and \ with a backslash...
string(REPLACE "\\" "\\\\" quoted "${program}")
string(REPLACE "\"" "\\\"" quoted "${quoted}")
string(REPLACE "`" "\\`" quoted "${quoted}")
string(REPLACE "$" "\\$" quoted "${quoted}")
# ...and the entry's text escapes each backslash once more.
string(REPLACE "\\" "\\\\" QUADREL_EXEC "\"${quoted}\"")
configure_file("${QUADREL_DESKTOP_ENTRY}" "${QUADREL_DESKTOP_WRITTEN}" @ONLY)
file(INSTALL "${QUADREL_DESKTOP_WRITTEN}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUADREL_DATADIR}/applications")
