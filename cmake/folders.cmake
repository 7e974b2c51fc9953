# Sources are found by folder, so a new file needs no list edited.

# Sets <result> to every source below <folder>, less those whose path in it begins with one of the further arguments.
function(dolgaran_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(exception IN LISTS ARGN)
    list(FILTER sources EXCLUDE REGEX "^${folder}/${exception}")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# dolgaran_library(<name> <folder> [EXCEPT <path>...] [USES <target>...])
function(dolgaran_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCEPT;USES")
  dolgaran_sources(sources ${folder} ${arg_EXCEPT})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()
