# Writes DATA_DIR/manifest.txt: a line "N files", then for each file of the data folder "SIZE PATH", its size in
# bytes and its path from the folder. The game holds its install against it at start-up. Run by the target
# "manifest" (assets/CMakeLists.txt) as the last step of every build, and written only when it changes.
#
#   cmake -D DATA_DIR=build/assets/data -P assets/list_files.cmake
set(manifest ${DATA_DIR}/manifest.txt)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${DATA_DIR} ${DATA_DIR}/*)
list(REMOVE_ITEM files manifest.txt manifest.txt.new)
list(LENGTH files count)
set(lines "${count} files\n")
foreach(file IN LISTS files)
  file(SIZE ${DATA_DIR}/${file} size)
  string(APPEND lines "${size} ${file}\n")
endforeach()

set(written "")
if(EXISTS ${manifest})
  file(READ ${manifest} written)
endif()
if(NOT written STREQUAL lines)
  file(WRITE ${manifest}.new "${lines}")
  file(RENAME ${manifest}.new ${manifest})
endif()
