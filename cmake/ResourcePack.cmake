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
# Authored files come in through kiro_pack_authored (below): an SVG is
# rasterised into a PNG at the size its sprite description declares, every
# other file is copied.
#
# This file is also a script for the build steps below (cmake -P): it links
# the pack beside an executable, rasterises one SVG, or prunes files the pack
# no longer makes.

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.25)
endif()

# Checks one SVG against the art's subset and its description, then draws it
# with librsvg into `png`. Fails with a message naming the file and the fault.
function(kiro_rasterise_svg svg description png)
  file(READ "${description}" json)
  string(JSON size_type ERROR_VARIABLE json_error TYPE "${json}" size)
  if(json_error)
    message(FATAL_ERROR "${description}: needs \"size\": [width, height], the pixel size ${svg} is drawn at "
                        "(${json_error})")
  endif()
  set(size "")
  if(size_type STREQUAL "ARRAY")
    string(JSON count LENGTH "${json}" size)
    if(count EQUAL 2)
      string(JSON width GET "${json}" size 0)
      string(JSON height GET "${json}" size 1)
      if(width MATCHES "^[1-9][0-9]*$" AND height MATCHES "^[1-9][0-9]*$")
        set(size "${width} x ${height}")
      endif()
    endif()
  endif()
  if(NOT size)
    message(FATAL_ERROR "${description}: \"size\" must be [width, height] in whole pixels")
  endif()

  file(READ "${svg}" text)
  # Comments may mention anything.
  string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" text "${text}")
  set(subset "text as paths; no filters, masks, clip paths, patterns, use, images, scripts or CSS")
  set(refused "text|tspan|textPath|filter|fe[A-Z][A-Za-z]*|mask|clipPath|pattern|use|image|foreignObject|script|style")
  string(REGEX MATCH "<(${refused})[ \t\r\n/>]" found "${text}")
  if(found)
    message(FATAL_ERROR "${svg}: <${CMAKE_MATCH_1}> is outside the art's SVG subset (${subset}; "
                        "see assets/README.md)")
  endif()
  string(REGEX MATCH "[ \t\r\n](style|class|filter|mask|clip-path)[ \t\r\n]*=" found "${text}")
  if(found)
    message(FATAL_ERROR "${svg}: the attribute ${CMAKE_MATCH_1} is outside the art's SVG subset (${subset}; "
                        "colour with fill, stroke and opacity attributes; see assets/README.md)")
  endif()
  string(REGEX MATCHALL "<(linear|radial)Gradient[^>]*[^/]>([^<]|<[^/]|</[^lr])*</(linear|radial)Gradient>"
         gradients "${text}")
  foreach(gradient IN LISTS gradients)
    string(REGEX MATCHALL "<stop[ \t\r\n/>]" stops "${gradient}")
    list(LENGTH stops count)
    if(count GREATER 3)
      string(REGEX MATCH "^<[^>]*>" opening "${gradient}")
      message(FATAL_ERROR "${svg}: ${opening} has ${count} stops; the art keeps to at most 3")
    endif()
  endforeach()

  # The picture's own size must be the declared one, or it would be scaled.
  string(REGEX MATCH "<svg[ \t\r\n][^>]*>" root "${text}")
  if(NOT root)
    message(FATAL_ERROR "${svg}: no <svg> element")
  endif()
  set(drawn "")
  foreach(attribute IN ITEMS width height viewBox)
    if(NOT root MATCHES "[ \t\r\n]${attribute}[ \t\r\n]*=[ \t\r\n]*[\"']([^\"']*)[\"']")
      message(FATAL_ERROR "${svg}: the <svg> element has no ${attribute}; width, height and viewBox must all "
                          "give the size ${description} declares (${size})")
    endif()
    set(value "${CMAKE_MATCH_1}")
    if(attribute STREQUAL "viewBox")
      set(number "[0-9]+(\\.0*)?")
      set(gap "[ \t\r\n,]+")
      if(value MATCHES "^[ \t\r\n]*-?[0-9.]+${gap}-?[0-9.]+${gap}(${number})${gap}(${number})[ \t\r\n]*$")
        set(box_width "${CMAKE_MATCH_1}")
        set(box_height "${CMAKE_MATCH_3}")
        string(REGEX REPLACE "\\.0*$" "" box_width "${box_width}")
        string(REGEX REPLACE "\\.0*$" "" box_height "${box_height}")
        set(value "${box_width} x ${box_height}")
      else()
        message(FATAL_ERROR "${svg}: viewBox \"${value}\" is not \"<x> <y> <width> <height>\" (the declared size is "
                            "${size} in ${description})")
      endif()
      if(NOT value STREQUAL drawn)
        message(FATAL_ERROR "${svg}: the viewBox is ${value} but the picture is ${drawn}; both must be ${size}")
      endif()
    elseif(value MATCHES "^([0-9]+)(\\.0*)?(px)?$")
      string(APPEND drawn "${CMAKE_MATCH_1}")
      if(attribute STREQUAL "width")
        string(APPEND drawn " x ")
      endif()
    else()
      message(FATAL_ERROR "${svg}: ${attribute} \"${value}\" is not a whole number of pixels (the declared size is "
                          "${size} in ${description})")
    endif()
  endforeach()
  if(NOT drawn STREQUAL size)
    message(FATAL_ERROR "${svg} is ${drawn} but ${description} declares ${size}: make them agree")
  endif()

  if(NOT KIRO_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert is missing: run scripts/install-deps.sh (package librsvg2-bin)")
  endif()
  # Written aside and renamed, so a failed run leaves no PNG the next build would trust.
  set(partial "${png}.partial")
  get_filename_component(folder "${png}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  execute_process(COMMAND "${KIRO_RSVG_CONVERT}" --width=${width} --height=${height} --format=png
                          --output=${partial} "${svg}"
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    file(REMOVE "${partial}")
    message(FATAL_ERROR "${svg}: rsvg-convert failed (${result}): ${errors}")
  elseif(errors)
    message(WARNING "${svg}: rsvg-convert says: ${errors}")
  endif()
  file(RENAME "${partial}" "${png}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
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
  elseif(DEFINED KIRO_PACK_RASTERISE)
    kiro_rasterise_svg("${KIRO_PACK_RASTERISE}" "${KIRO_PACK_DESCRIPTION}" "${KIRO_PACK_PNG}")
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

find_program(KIRO_RSVG_CONVERT rsvg-convert DOC "rsvg-convert (Debian package librsvg2-bin)")

# Adds the build steps that put the authored files under <FROM>/R/ into
# <TO>/R/ at the same paths, and the framework components' templates under
# <FROM>/Behaviors_Resources/ beside them into <TO>/Behaviors_Resources/, and
# appends the files they make to <OUTPUTS>.
# <row>.svg needs <row>.sprite.json beside it and becomes <row>.png; one
# command per picture, so editing one redraws only that one. Everything else
# is copied as it is (the description among it).
function(kiro_pack_authored)
  cmake_parse_arguments(ARG "" "FROM;TO;OUTPUTS" "" ${ARGN})
  file(GLOB_RECURSE authored CONFIGURE_DEPENDS ${ARG_FROM}/R/* ${ARG_FROM}/Behaviors_Resources/*)
  set(outputs ${${ARG_OUTPUTS}})
  foreach(source IN LISTS authored)
    file(RELATIVE_PATH relative ${ARG_FROM} ${source})
    if(source MATCHES "^(.*)\\.svg$")
      set(stem ${CMAKE_MATCH_1})
      string(REGEX REPLACE "\\.svg$" ".png" relative ${relative})
      if(NOT EXISTS ${stem}.sprite.json)
        message(FATAL_ERROR "${source} has no ${stem}.sprite.json beside it: the description declares the "
                            "size the picture is drawn at (see assets/README.md)")
      endif()
      if(EXISTS ${stem}.png)
        message(FATAL_ERROR "${source} and ${stem}.png would both make ${relative}: keep one")
      endif()
      if(NOT KIRO_RSVG_CONVERT)
        message(FATAL_ERROR "rsvg-convert is missing: run scripts/install-deps.sh (package librsvg2-bin)")
      endif()
      add_custom_command(OUTPUT ${ARG_TO}/${relative}
                         COMMAND ${CMAKE_COMMAND} -DKIRO_PACK_RASTERISE=${source}
                                 -DKIRO_PACK_DESCRIPTION=${stem}.sprite.json -DKIRO_PACK_PNG=${ARG_TO}/${relative}
                                 -DKIRO_RSVG_CONVERT=${KIRO_RSVG_CONVERT} -P ${KIRO_RESOURCE_PACK_SCRIPT}
                         DEPENDS ${source} ${stem}.sprite.json ${KIRO_RESOURCE_PACK_SCRIPT}
                         COMMENT "Drawing ${relative}"
                         VERBATIM)
    else()
      add_custom_command(OUTPUT ${ARG_TO}/${relative}
                         COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ARG_TO}/${relative}
                         DEPENDS ${source}
                         COMMENT "Packing ${relative}"
                         VERBATIM)
    endif()
    list(APPEND outputs ${ARG_TO}/${relative})
  endforeach()
  set(${ARG_OUTPUTS} ${outputs} PARENT_SCOPE)
endfunction()
