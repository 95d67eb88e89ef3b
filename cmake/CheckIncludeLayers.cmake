# cmake -DROOT=<source folder> -P CheckIncludeLayers.cmake
#
# Fails when a file of a layer includes a header of a layer it may not link
# (KIRO_ALLOWED_<layer> in KiroTargets.cmake): the link rule holds for libraries,
# this one for includes, which a header-only reach upwards would otherwise pass.
# Every file below <layer>/ counts, headers, sources and tests alike.
if(NOT ROOT)
  message(FATAL_ERROR "CheckIncludeLayers: pass -DROOT=<source folder>")
endif()
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/KiroTargets.cmake)

get_cmake_property(variables VARIABLES)
set(layers "")
foreach(variable IN LISTS variables)
  if(variable MATCHES "^KIRO_ALLOWED_(.+)$")
    list(APPEND layers ${CMAKE_MATCH_1})
  endif()
endforeach()

set(faults "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" target "${line}")
      if(target STREQUAL layer OR NOT target IN_LIST layers OR target IN_LIST KIRO_ALLOWED_${layer})
        continue()
      endif()
      file(RELATIVE_PATH shown ${ROOT} ${file})
      string(STRIP "${line}" line)
      list(APPEND faults "${shown} (layer ${layer}) includes a header of layer ${target}: ${line}")
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that reach a layer above:\n  ${text}")
endif()
