# Shared build helpers.

# vantel_library(NAME [DEPENDS lib...] [EXCLUDE regex...]): a static library of
# every .cpp in the calling folder (not below it), public include root at the
# source tree. EXCLUDE drops the files whose path matches one of the regexes
# (a folder that builds a second library from some of its files).
function(vantel_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(pattern ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} Threads::Threads PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS} Threads::Threads)
  endif()
endfunction()

# vantel_tests(FOLDER LINK lib...): one test program per source file in the
# calling folder. The file name's second part picks the ctest label:
#   name.test.cpp -> unit, name.gl.cpp -> gl, name.net.cpp -> net,
#   name.midi.cpp -> midi, name.gui.cpp -> gui, name.stress.cpp -> stress
# (stress tests are bounded at two minutes each)
# Each program is linked with the given libraries and GoogleTest's main.
function(vantel_tests)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(src ${sources})
    get_filename_component(file ${src} NAME)
    if(NOT file MATCHES "^([A-Za-z0-9_]+)\\.(test|gl|net|midi|gui|stress)\\.cpp$")
      continue()
    endif()
    set(base ${CMAKE_MATCH_1})
    set(kind ${CMAKE_MATCH_2})
    if(kind STREQUAL "test")
      set(label unit)
    else()
      set(label ${kind})
    endif()
    set(target test_${folder}_${base}_${kind})
    add_executable(${target} ${src})
    target_link_libraries(${target} PRIVATE ${ARG_LINK} GTest::gtest_main GTest::gmock)
    target_compile_definitions(${target} PRIVATE
      VANTEL_DATA_DIR="${VANTEL_DATA_DIR}"
      VANTEL_ARTIFACTS_DIR="${VANTEL_ARTIFACTS_DIR}")
    # The midi tests share one JACK server: run one at a time, so that its
    # cycles stay on time and no test's ports shift another's port lists.
    # Every other test is pointed at a server name that does not exist, so
    # the MIDI engine those tests touch finds no service at once instead of
    # opening clients on the shared server while it is busy.
    set(extra ENVIRONMENT "JACK_DEFAULT_SERVER=vantel-tests-without-jack")
    if(label STREQUAL "midi")
      set(extra RESOURCE_LOCK jack)
    endif()
    # The gui tests share one X display, its keyboard focus and clipboard.
    if(label STREQUAL "gui")
      list(APPEND extra RESOURCE_LOCK display)
    endif()
    set(timeout 300)
    # Stress tests load the machine on purpose: each runs alone, so that no
    # timing of another test depends on them.
    if(label STREQUAL "stress")
      set(timeout 120)
      list(APPEND extra RUN_SERIAL TRUE)
    endif()
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      TEST_PREFIX "${folder}/"
      PROPERTIES LABELS ${label} TIMEOUT ${timeout} ${extra})
  endforeach()
endfunction()

# Copies data/ into the build's data folder, with the icon font beside it.
function(vantel_copy_data)
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/data ${CMAKE_SOURCE_DIR}/data/*)
  foreach(f ${data_files})
    configure_file(${CMAKE_SOURCE_DIR}/data/${f} ${VANTEL_DATA_DIR}/${f} COPYONLY)
  endforeach()
  if(VANTEL_ICON_FONT AND EXISTS ${VANTEL_ICON_FONT})
    configure_file(${VANTEL_ICON_FONT} ${VANTEL_DATA_DIR}/MaterialDesignIconsDesktop.ttf COPYONLY)
  else()
    message(WARNING "Icon font not found (run scripts/setup): icons will not be drawn")
  endif()
endfunction()
