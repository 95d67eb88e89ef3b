# The resource pack: the folder that holds the "R/..." tree the game loads from.
#
#   include(ResourcePack)
#   kiro_use_resource_pack(<executable>)
#
# KIRO_RESOURCE_ROOT names the pack folder of this build tree (it holds R/).
# kiro_use_resource_pack makes the executable depend on the `resource_pack`
# target, links the pack in beside it as `resources/` after every build, and
# installs the pack under share/brewvale/resources (once, however many
# executables ask). At run time Platform::ResolveResourceRoot finds it there.
#
# This file is also a script for the build steps below (cmake -P): it links
# the pack beside an executable, or prunes files the pack no longer makes.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.25)
  if(DEFINED KIRO_PACK_LINK_AT)
    # A symlink named resources/ beside the executable; a real folder put there
    # by hand is left alone.
    get_filename_component(at "${KIRO_PACK_LINK_AT}" ABSOLUTE)
    get_filename_component(from "${KIRO_PACK_LINK_FROM}" ABSOLUTE)
    if(at STREQUAL from)
      return()
    endif()
    if(IS_SYMLINK "${at}")
      file(READ_SYMLINK "${at}" current)
      if(current STREQUAL from)
        return()
      endif()
      file(REMOVE "${at}")
    elseif(EXISTS "${at}")
      message(STATUS "${at} is not a link to the resource pack; leaving it as it is")
      return()
    endif()
    file(CREATE_LINK "${from}" "${at}" SYMBOLIC)
  elseif(DEFINED KIRO_PACK_PRUNE)
    # Everything under R/ that the manifest does not list came from an earlier
    # build (a renamed recipe, a removed sprite) and would still be loadable.
    file(STRINGS "${KIRO_PACK_MANIFEST}" wanted)
    file(GLOB_RECURSE present LIST_DIRECTORIES false "${KIRO_PACK_PRUNE}/R/*")
    foreach(path IN LISTS present)
      if(NOT path IN_LIST wanted)
        message(STATUS "Removing ${path}: the resource pack no longer makes it")
        file(REMOVE "${path}")
      endif()
    endforeach()
    # Then the folders this left empty, deepest first.
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${KIRO_PACK_PRUNE}/R/*")
    list(SORT entries ORDER DESCENDING)
    foreach(path IN LISTS entries)
      if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
        file(GLOB inside "${path}/*" "${path}/.*")
        if(NOT inside)
          file(REMOVE_RECURSE "${path}")
        endif()
      endif()
    endforeach()
  endif()
  return()
endif()

include_guard(GLOBAL)

set(KIRO_RESOURCE_ROOT "${CMAKE_BINARY_DIR}/resources" CACHE INTERNAL
    "Folder of this build tree's resource pack (it holds R/)")
set(KIRO_RESOURCE_PACK_SCRIPT "${CMAKE_CURRENT_LIST_FILE}" CACHE INTERNAL "")

# The platform's resource-root lookup falls back to this build tree's pack.
if(EXISTS "${PROJECT_SOURCE_DIR}/platform/custom/ResourceRoot.cpp")
  set_property(SOURCE "${PROJECT_SOURCE_DIR}/platform/custom/ResourceRoot.cpp"
               DIRECTORY "${PROJECT_SOURCE_DIR}/platform"
               APPEND PROPERTY COMPILE_DEFINITIONS "KIRO_RESOURCE_ROOT=\"${KIRO_RESOURCE_ROOT}\"")
endif()

function(kiro_use_resource_pack target)
  add_dependencies(${target} resource_pack)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -DKIRO_PACK_LINK_FROM=${KIRO_RESOURCE_ROOT}
                             -DKIRO_PACK_LINK_AT=$<TARGET_FILE_DIR:${target}>/resources
                             -P ${KIRO_RESOURCE_PACK_SCRIPT}
                     VERBATIM)
  get_property(installed GLOBAL PROPERTY KIRO_RESOURCE_PACK_INSTALLED)
  if(NOT installed)
    set_property(GLOBAL PROPERTY KIRO_RESOURCE_PACK_INSTALLED TRUE)
    install(DIRECTORY "${KIRO_RESOURCE_ROOT}/" DESTINATION share/brewvale/resources)
  endif()
endfunction()
