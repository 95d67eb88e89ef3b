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

# kiro_add_table_layer(<layer>
#     ASSEMBLIES <assembly>...
#     INTERFACE_DEPS <target>...
#     [REGISTER_SUFFIX <word>]
#     [PROBES <name>]
#     [INTERFACE_SOURCES <file>...]
#     [DEPS <target>...]
#     [TEST_SOURCES <file>...]
#     [TEST_LIBS <target>...]
#     [TEST_DEPENDS <target>...])
#
# The libraries of a layer with constant tables, from <layer>/definitions/*.def
# and <layer>/custom/*.cpp, in the caller's folder:
#   kiro_<layer>_interface  the generated facades, binders and extension classes,
#                           with INTERFACE_SOURCES (hand-written code they call),
#                           linking INTERFACE_DEPS
#   kiro_<layer>_generated  the generated implementation classes, text stores and
#                           the registration function of each assembly
#   kiro_<layer>            the rest of <layer>/custom/ (the layer's hand-written
#                           side and its Register<Layer>Assemblies), linking DEPS;
#                           what other layers, the benchmarks and the tests link
# With tests on, <layer>_tests runs <layer>/tests/*.cpp, the table probes (PROBES)
# and TEST_SOURCES against kiro_<layer>, TEST_LIBS and the shared test utilities,
# built after TEST_DEPENDS.
function(kiro_add_table_layer layer)
  cmake_parse_arguments(ARG "" "REGISTER_SUFFIX;PROBES"
                        "ASSEMBLIES;INTERFACE_DEPS;INTERFACE_SOURCES;DEPS;TEST_SOURCES;TEST_LIBS;TEST_DEPENDS"
                        ${ARGN})
  if(NOT ARG_ASSEMBLIES OR NOT ARG_INTERFACE_DEPS)
    message(FATAL_ERROR "kiro_add_table_layer(${layer}): ASSEMBLIES and INTERFACE_DEPS are required")
  endif()
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(optional "")
  if(ARG_REGISTER_SUFFIX)
    list(APPEND optional REGISTER_SUFFIX ${ARG_REGISTER_SUFFIX})
  endif()
  if(ARG_PROBES)
    list(APPEND optional PROBES ${ARG_PROBES})
  endif()
  kiro_glob(definitions ${dir}/definitions/*.def)
  kiro_generate_tables(${layer}_tables INCLUDE_PREFIX ${layer}/generated DEFINITIONS ${definitions}
                       ASSEMBLIES ${ARG_ASSEMBLIES} ${optional})

  kiro_add_library(kiro_${layer}_interface LAYER ${layer}
                   SOURCES ${ARG_INTERFACE_SOURCES} ${${layer}_tables_INTERFACE_SOURCES} DEPS ${ARG_INTERFACE_DEPS})
  target_include_directories(kiro_${layer}_interface PUBLIC ${KIRO_GENERATED_INCLUDE_DIR})
  add_dependencies(kiro_${layer}_interface ${${layer}_tables_TARGET})
  kiro_add_library(kiro_${layer}_generated LAYER ${layer} SOURCES ${${layer}_tables_GENERATED_SOURCES}
                   DEPS kiro_${layer}_interface)

  kiro_glob(custom ${dir}/custom/*.cpp)
  if(ARG_INTERFACE_SOURCES)
    list(REMOVE_ITEM custom ${ARG_INTERFACE_SOURCES})
  endif()
  kiro_add_library(kiro_${layer} LAYER ${layer} SOURCES ${custom} DEPS kiro_${layer}_generated ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY KIRO_BENCH_LIBS kiro_${layer})

  if(KIRO_BUILD_TESTS)
    kiro_glob(tests ${dir}/tests/*.cpp)
    kiro_add_tests(${layer}_tests SOURCES ${tests} ${${layer}_tables_PROBE_SOURCES} ${ARG_TEST_SOURCES}
                   LIBS kiro_${layer} ${ARG_TEST_LIBS} kiro_platform_testing)
    if(ARG_TEST_DEPENDS)
      add_dependencies(${layer}_tests ${ARG_TEST_DEPENDS})
    endif()
  endif()
endfunction()
