# Small helpers shared by the folders' CMakeLists.

# Every folder lists its source files by name (no folder globs them): a file added to a folder is built
# only once it is listed, and gusherton_check_every_source_built() below makes the configure fail while
# one is not, so nothing is left out or slipped in unnoticed.

# gusherton_core_library(name SOURCES ... [DEPS ...]): a static library of the calling folder's sources.
function(gusherton_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "gusherton_core_library(${name}): no SOURCES listed")
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# gusherton_check_every_source_built(): called once at the end of the top-level CMakeLists. Fails the
# configure when a .cpp file in a folder the build reads is built by no target (a file added to a
# folder but not to its list: a test that would never run, a source that would never be compiled).
function(gusherton_check_every_source_built)
  set(pending ${PROJECT_SOURCE_DIR})
  set(folders)
  set(built)
  while(pending)
    list(POP_FRONT pending dir)
    list(APPEND folders ${dir})
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(sources ${target} SOURCES)
      if(NOT sources)
        continue()
      endif()
      get_target_property(source_dir ${target} SOURCE_DIR)
      foreach(source IN LISTS sources)
        if(source MATCHES "^\\$<")
          continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
        list(APPEND built ${path})
      endforeach()
    endforeach()
  endwhile()
  set(unbuilt)
  foreach(dir IN LISTS folders)
    file(GLOB present LIST_DIRECTORIES false ${dir}/*.cpp)
    foreach(file IN LISTS present)
      if(NOT file IN_LIST built)
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${file})
        list(APPEND unbuilt ${name})
      endif()
    endforeach()
  endforeach()
  if(unbuilt)
    list(JOIN unbuilt "\n  " names)
    message(FATAL_ERROR "These source files are built by no target; list each in its folder's CMakeLists.txt:\n  ${names}")
  endif()
endfunction()

# gusherton_moc_only_where_needed(): called once at the end of the top-level CMakeLists. Qt's AUTOMOC
# is on for every target of the build once Qt is found, and each target it is on for costs a scan step
# and a compiled file of its own even when it has nothing for moc. It is turned off for every target none
# of whose sources (nor the header beside each source, which AUTOMOC reads too) declares a meta-object.
function(gusherton_moc_only_where_needed)
  set(pending ${PROJECT_SOURCE_DIR})
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(automoc ${target} AUTOMOC)
      if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY" OR NOT automoc)
        continue()
      endif()
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      set(files)
      foreach(source IN LISTS sources)
        if(source MATCHES "^\\$<")
          continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
        list(APPEND files ${path})
        cmake_path(REPLACE_EXTENSION path LAST_ONLY .h OUTPUT_VARIABLE header)
        list(APPEND files ${header})
      endforeach()
      set(declares FALSE)
      foreach(file IN LISTS files)
        if(EXISTS ${file})
          file(STRINGS ${file} found REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
          if(found)
            set(declares TRUE)
            break()
          endif()
        endif()
      endforeach()
      if(NOT declares)
        set_property(TARGET ${target} PROPERTY AUTOMOC OFF)
      endif()
    endforeach()
  endwhile()
endfunction()

# gusherton_gtest(name SOURCES ... DEPS ... [ENV VAR=value]): a GoogleTest binary registered with CTest.
# Tests find the source and build trees through the compile definitions GUSHERTON_SOURCE_DIR and
# GUSHERTON_BINARY_DIR. ENV takes one variable (CMake 3.25's test discovery splits lists).
function(gusherton_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    GUSHERTON_SOURCE_DIR="${PROJECT_SOURCE_DIR}" GUSHERTON_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(ARG_ENV)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-*DISABLED_*" PROPERTIES ENVIRONMENT "${ARG_ENV}")
  else()
    # Disabled tests (the long soaks) are run by their scripts, not by ctest.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-*DISABLED_*")
  endif()
endfunction()

# Under the sanitizers, the thread-locals of a library that a Qt plugin loads at run time (libjpeg's,
# through the JPEG plugin that reads the county pictures) live in a block of their own on the heap, and
# LeakSanitizer's scan at exit misreads such a block whenever it happens to start 16 bytes into a page:
# the run then dies after its tests have passed, or not, by the heap's layout. Linked from the start, the
# library keeps its thread-locals in the static TLS area, which the scan reads right.
if(GUSHERTON_SANITIZE)
  find_library(GUSHERTON_JPEG_LIBRARY NAMES jpeg libjpeg.so.62)
endif()
function(gusherton_static_plugin_tls target)
  if(GUSHERTON_SANITIZE AND GUSHERTON_JPEG_LIBRARY)
    target_link_libraries(${target} PRIVATE "-Wl,--push-state,--no-as-needed" ${GUSHERTON_JPEG_LIBRARY}
                          "-Wl,--pop-state")
  endif()
endfunction()

# The leak suppressions of every Qt test and the programs it runs (what system libraries keep until exit).
set(GUSHERTON_LSAN_OPTIONS "suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0")

# gusherton_qtest(name SOURCES ... DEPS ...): a QtTest binary run offscreen with private XDG folders and
# the Qt tests' leak suppressions.
function(gusherton_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::Test)
  gusherton_static_plugin_tls(${name})
  target_compile_definitions(${name} PRIVATE
    GUSHERTON_SOURCE_DIR="${PROJECT_SOURCE_DIR}" GUSHERTON_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set(xdg ${CMAKE_CURRENT_BINARY_DIR}/${name}-xdg)
  file(MAKE_DIRECTORY ${xdg}/config ${xdg}/cache ${xdg}/data ${xdg}/runtime)
  file(CHMOD ${xdg}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)  # Qt wants 0700
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "LSAN_OPTIONS=${GUSHERTON_LSAN_OPTIONS};QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${xdg}/config;XDG_CACHE_HOME=${xdg}/cache;XDG_DATA_HOME=${xdg}/data;XDG_RUNTIME_DIR=${xdg}/runtime;GUSHERTON_SOURCE_DIR=${PROJECT_SOURCE_DIR};GUSHERTON_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()

# gusherton_qtest_on_xvfb(name SCRIPT path [WINDOW_MANAGER]): runs the QtTest binary of gusherton_qtest a
# second time, as test <name>_xcb, on the xcb platform under an X server of its own that the script
# starts (with a window manager on it when asked), with private XDG folders of its own, and the Qt tests'
# leak suppressions.
function(gusherton_qtest_on_xvfb name)
  cmake_parse_arguments(ARG "WINDOW_MANAGER" "SCRIPT" "" ${ARGN})
  set(xdg ${CMAKE_CURRENT_BINARY_DIR}/${name}_xcb-xdg)
  file(MAKE_DIRECTORY ${xdg}/config ${xdg}/cache ${xdg}/data ${xdg}/runtime)
  file(CHMOD ${xdg}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(manager)
  if(ARG_WINDOW_MANAGER)
    set(manager --window-manager)
  endif()
  add_test(NAME ${name}_xcb COMMAND bash ${ARG_SCRIPT} ${manager} $<TARGET_FILE:${name}>)
  set_tests_properties(${name}_xcb PROPERTIES TIMEOUT 120 ENVIRONMENT
    "LSAN_OPTIONS=${GUSHERTON_LSAN_OPTIONS};XDG_CONFIG_HOME=${xdg}/config;XDG_CACHE_HOME=${xdg}/cache;XDG_DATA_HOME=${xdg}/data;XDG_RUNTIME_DIR=${xdg}/runtime;GUSHERTON_SOURCE_DIR=${PROJECT_SOURCE_DIR};GUSHERTON_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()
