# kiro_generate_tables(<name>
#     INCLUDE_PREFIX <layer>/generated
#     DEFINITIONS <file.def>...
#     ASSEMBLIES <assembly>...
#     [REGISTER_SUFFIX <word>]
#     [PROBES <name>])
#
# Generates the tables of the definition files into the build tree at build
# time (never into the sources) and sets, in the caller's scope:
#   <name>_INTERFACE_SOURCES  facades, binders and extension classes
#   <name>_GENERATED_SOURCES  implementation classes, text stores and the
#                             registration function of each assembly
#   <name>_PROBE_SOURCES      the tests' list of every table (with PROBES)
#   <name>_TARGET             a target that runs the generator
# The generated files are included as "<INCLUDE_PREFIX>/<file>" from the
# include folder KIRO_GENERATED_INCLUDE_DIR.
set(KIRO_GENERATED_INCLUDE_DIR ${CMAKE_BINARY_DIR}/gen CACHE INTERNAL "Root of the generated includes")

function(kiro_generate_tables name)
  cmake_parse_arguments(ARG "" "INCLUDE_PREFIX;REGISTER_SUFFIX;PROBES" "DEFINITIONS;ASSEMBLIES" ${ARGN})
  if(NOT ARG_INCLUDE_PREFIX OR NOT ARG_DEFINITIONS OR NOT ARG_ASSEMBLIES)
    message(FATAL_ERROR "kiro_generate_tables(${name}): INCLUDE_PREFIX, DEFINITIONS and ASSEMBLIES are required")
  endif()
  set(out ${KIRO_GENERATED_INCLUDE_DIR}/${ARG_INCLUDE_PREFIX})
  set(interface_sources "")
  set(generated_sources "")
  set(outputs "")
  foreach(def IN LISTS ARG_DEFINITIONS)
    get_filename_component(stem ${def} NAME_WE)
    list(APPEND interface_sources ${out}/${stem}.cpp)
    list(APPEND generated_sources ${out}/${stem}Impl.cpp)
    list(APPEND outputs ${out}/${stem}.h ${out}/${stem}.cpp ${out}/${stem}Impl.h ${out}/${stem}Impl.cpp)
  endforeach()
  foreach(assembly IN LISTS ARG_ASSEMBLIES)
    list(APPEND generated_sources ${out}/${assembly}${ARG_REGISTER_SUFFIX}.cpp)
    list(APPEND outputs ${out}/${assembly}${ARG_REGISTER_SUFFIX}.h ${out}/${assembly}${ARG_REGISTER_SUFFIX}.cpp)
  endforeach()
  set(probe_sources "")
  set(probe_args "")
  if(ARG_PROBES)
    list(APPEND probe_sources ${out}/${ARG_PROBES}.cpp)
    list(APPEND outputs ${out}/${ARG_PROBES}.h ${out}/${ARG_PROBES}.cpp)
    set(probe_args --probes ${ARG_PROBES})
  endif()
  set(suffix_args "")
  if(ARG_REGISTER_SUFFIX)
    set(suffix_args --register-suffix ${ARG_REGISTER_SUFFIX})
  endif()
  list(JOIN ARG_ASSEMBLIES "," assemblies)

  add_custom_command(
    OUTPUT ${outputs}
    COMMAND kiro_codegen --out ${out} --include-prefix ${ARG_INCLUDE_PREFIX} --assemblies ${assemblies}
            ${suffix_args} ${probe_args} ${ARG_DEFINITIONS}
    DEPENDS kiro_codegen ${ARG_DEFINITIONS}
    COMMENT "Generating the tables of ${ARG_INCLUDE_PREFIX}"
    VERBATIM)
  add_custom_target(${name}_codegen DEPENDS ${outputs})

  set(${name}_INTERFACE_SOURCES ${interface_sources} PARENT_SCOPE)
  set(${name}_GENERATED_SOURCES ${generated_sources} PARENT_SCOPE)
  set(${name}_PROBE_SOURCES ${probe_sources} PARENT_SCOPE)
  set(${name}_TARGET ${name}_codegen PARENT_SCOPE)
endfunction()
