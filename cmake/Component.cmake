# wux_component(name DIR folder [PATTERN glob] [EXCLUDE glob] [RECURSE] [DEPS ...] [LIBS ...])
# Builds source/<folder> as a static, position-independent library. A folder with no
# sources yet gives an interface target, so the tree builds while components are added.
function(wux_component name)
  cmake_parse_arguments(C "RECURSE" "DIR;PATTERN;EXCLUDE" "DEPS;LIBS" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/source/${C_DIR})
  if(NOT C_PATTERN)
    set(C_PATTERN "*.cpp")
  endif()
  if(C_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/${C_PATTERN})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${dir}/${C_PATTERN})
  endif()
  if(C_EXCLUDE)
    file(GLOB_RECURSE excluded CONFIGURE_DEPENDS ${dir}/${C_EXCLUDE})
    if(excluded)
      list(REMOVE_ITEM srcs ${excluded})
    endif()
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/source)
    target_link_libraries(${name} PUBLIC ${C_DEPS} ${C_LIBS})
    wux_source_names(${srcs})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/source)
    target_link_libraries(${name} INTERFACE ${C_DEPS} ${C_LIBS})
  endif()
endfunction()

# WUX_FILE is the source path without its extension ("source/event/PipeEventHandler"),
# the form fatal reports name their file by.
function(wux_source_names)
  foreach(src ${ARGN})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
    string(REGEX REPLACE "\\.[^./]*$" "" rel "${rel}")
    set_property(SOURCE ${src} APPEND PROPERTY COMPILE_DEFINITIONS "WUX_FILE=\"${rel}\"")
  endforeach()
endfunction()

# wux_deliverable(name DIR folder [DEPS ...]): one public interface, built as a shared
# library that exports only its marked interface and binds its own symbols to itself.
# DEPS are the components it links besides the start-up (the engine, the public headers).
function(wux_deliverable name)
  cmake_parse_arguments(D "" "DIR" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/source/${D_DIR}/*.cpp)
  add_library(${name} SHARED ${srcs})
  wux_source_names(${srcs})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/source>
                                            $<INSTALL_INTERFACE:${WUX_INSTALL_INCLUDEDIR}>)
  target_compile_definitions(${name} PRIVATE WUX_BUILDING_LIBRARY)
  target_link_libraries(${name} PRIVATE ${D_DEPS} startup)
  # Nothing in a library references the terminal-information interface or the key-file
  # functions, yet every library exports them: their archives are linked whole. crypt
  # brings deepsupervise into the group (naming both would put it there twice).
  target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,crypt>")
  set_target_properties(${name} PROPERTIES LINK_LIBRARY_OVERRIDE_deepsupervise WHOLE_ARCHIVE
                                           LINK_LIBRARY_OVERRIDE_crypt WHOLE_ARCHIVE)
  # The version script keeps template code of the standard library (default visibility in
  # its headers) from being exported with the interface.
  target_link_options(${name} PRIVATE -Wl,-Bsymbolic -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/exports.map)
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/exports.map)
  if(NOT WUX_SANITIZE)
    # Sanitizer runtimes are resolved from the executable, so only plain builds can insist.
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  # Installed for applications: the library and its public headers, the headers of its
  # folder named *Ftdc*.h (they include nothing but each other and the records header).
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/source/${D_DIR}/*Ftdc*.h)
  install(TARGETS ${name} EXPORT ZenqApiTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(FILES ${headers} DESTINATION ${WUX_INSTALL_INCLUDEDIR})
endfunction()

# wux_tests(folder DEPS ...): tests/<folder>/*.cpp as one GoogleTest executable.
function(wux_tests folder)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" exe "${folder}_tests")
  add_executable(${exe} ${srcs})
  wux_source_names(${srcs})
  target_link_libraries(${exe} PRIVATE ${T_DEPS} testsupport GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "WUX_BUILD_DIR=${CMAKE_BINARY_DIR}" TIMEOUT 120)
endfunction()

# Compiles the configured key material into the one source that holds it.
function(wux_key_definitions src)
  if(NOT EXISTS ${src})
    return()
  endif()
  set(defs "WUX_DS_DECRYPT_KEY_FILE=\"${WUX_DS_DECRYPT_KEY_FILE}\"")
  foreach(key A B)
    set(file "${WUX_DS_PUBLIC_KEY_${key}_FILE}")
    if(file)
      file(READ "${file}" pem)
      string(REPLACE "\n" "\\n" pem "${pem}")
      list(APPEND defs "WUX_DS_PUBLIC_KEY_${key}=\"${pem}\"")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    endif()
  endforeach()
  set_property(SOURCE ${src} APPEND PROPERTY COMPILE_DEFINITIONS ${defs})
endfunction()
