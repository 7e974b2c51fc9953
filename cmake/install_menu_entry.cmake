# Runs at install time: writes the menu entry with the installed program's full path, so that it starts the game
# whatever the PATH of the desktop that reads it. DESTDIR only stages the files: the entry names the prefix alone.
# Expects DOLGARAN_MENU_ENTRY (the template) and DOLGARAN_MENU_STAGE (a folder of the build tree to write it in).

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
set(program "${prefix}/bin/dolgaran")
if(program MATCHES "[\n\r]")
  message(FATAL_ERROR "A menu entry cannot name a program whose path holds a line break: ${program}")
endif()

# A path with a space or another reserved character is quoted, and in the quotes ", `, $ and \ are escaped. Then the
# value as a whole escapes its backslashes, and a literal % is written twice.
set(exec "${program}")
if(exec MATCHES "[ \t\"'\\><~|&;$*?#()`]")
  foreach(special "\\" "\"" "`" "$")
    string(REPLACE "${special}" "\\${special}" exec "${exec}")
  endforeach()
  set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")

# Installs made at once into different prefixes each write their own copy.
string(SHA1 key "${program}")
set(entry "${DOLGARAN_MENU_STAGE}/${key}/dolgaran.desktop")
set(DOLGARAN_EXEC "${exec}")
configure_file("${DOLGARAN_MENU_ENTRY}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${prefix}/share/applications" TYPE FILE FILES "${entry}")
