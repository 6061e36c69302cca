# Helpers shared by every library and program of the tree.
#
# quorin_add_test(NAME src... LIBS lib... [QT] [SCREENS WxH...])
#     one GoogleTest executable, discovered by CTest; QT gives it a main() that
#     makes a QApplication on the offscreen platform.  SCREENS: its tests run
#     once for each screen size, the offscreen platform's one screen that
#     size (CTest names NAME.WxH.<Suite>.<Test>)
# quorin_add_xvfb_test(TARGET [FILTER pattern])
#     registers the Qt test program TARGET once more, as the CTest test
#     TARGET.xvfb (label "xvfb"): run on a virtual X server without a window
#     manager (cmake/xvfb-test), the tests of FILTER (a --gtest_filter) or
#     all; skipped where xvfb-run is missing
# quorin_add_test_group(NAME REGEX)
#     a target NAME that builds every test executable whose name matches REGEX;
#     call it after every folder has been added
# quorin_add_bench(NAME src... LIBS lib...)  one Google Benchmark executable (not run by CTest)
# quorin_add_fuzz(NAME src LIBS lib... SEEDS dir)
#     With QUORIN_FUZZ (clang): a libFuzzer binary.  Otherwise: the same target
#     linked to a small driver that feeds it every file of SEEDS, registered as a
#     CTest test so the fuzz entry points keep compiling and stay crash-free on
#     their seeds in ordinary builds.
# In sanitizer builds (QUORIN_SANITIZE) every test these functions register
# runs with LeakSanitizer reading cmake/lsan.supp, the leaks of system
# libraries that the program cannot free, however CTest is started (the
# asan test preset names the same file).
#
# quorin_tree_paths(TARGET NAME path [NAME path ...])
#     defines each NAME, for TARGET's sources, as the absolute path of `path`
#     (a folder or file of the source or build tree) found when the program
#     runs; the command line holds it relative to the program's folder
#     (cmake/TreePath.h), so it reads the same in every checkout and the
#     compiler cache serves every checkout.  A path to the program's folder
#     bin/app or to its skin pictures makes TARGET depend on the pictures
#     (quorin_app_files).
# quorin_app_files(TARGET)
#     TARGET reads what the build writes into the program's folder bin/app
#     (the generated skin pictures, target skingen_skins): it is built after
#     them, so a test built and run on its own finds them
#
# Every test has a ceiling on its run time (CTest's TIMEOUT) that only a hang
# reaches.  In the ordinary build: 120 s a test, 600 s a test of a SCREENS
# program (a sweep of many windows) and 300 s a virtual-X program.  The
# sanitizer builds run ten to twenty times slower, and CI runs them on a busy
# machine, so there a test and a virtual-X program get eight times as long
# (960 s and 2,400 s) and a SCREENS test four times as long (2,400 s: eight
# times would outlast the whole CI run).
if(QUORIN_SANITIZE OR QUORIN_TSAN)
  set(QUORIN_TEST_TIMEOUT 960)
  set(QUORIN_SCREENS_TEST_TIMEOUT 2400)
  set(QUORIN_XVFB_TEST_TIMEOUT 2400)
else()
  set(QUORIN_TEST_TIMEOUT 120)
  set(QUORIN_SCREENS_TEST_TIMEOUT 600)
  set(QUORIN_XVFB_TEST_TIMEOUT 300)
endif()

# The test properties that sanitizer builds add to every test (none
# otherwise), in OUT.
function(quorin_sanitizer_test_properties out)
  set(props)
  if(QUORIN_SANITIZE)
    set(props ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp")
  endif()
  set(${out} ${props} PARENT_SCOPE)
endfunction()

function(quorin_add_test name)
  if(NOT QUORIN_TESTS OR QUORIN_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "QT" "" "LIBS;SCREENS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  set_property(GLOBAL APPEND PROPERTY QUORIN_TEST_TARGETS ${name})
  if(ARG_QT)
    # The Qt test main() is compiled once for every test program.
    if(NOT TARGET quorin_qt_test_main)
      add_library(quorin_qt_test_main STATIC ${CMAKE_SOURCE_DIR}/cmake/qt_test_main.cpp)
      target_link_libraries(quorin_qt_test_main PUBLIC Qt6::Widgets GTest::gtest)
      # The program's locale (platform/mfc/win/include/ProgramLocale.h, header only).
      target_include_directories(quorin_qt_test_main PRIVATE ${CMAKE_SOURCE_DIR}/platform/mfc/win/include)
    endif()
    target_link_libraries(${name} PRIVATE quorin_qt_test_main ${ARG_LIBS} Qt6::Widgets GTest::gtest GTest::gmock Threads::Threads)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  endif()
  # Tests are listed when CTest runs, not when the program is built, so a
  # build does no more than compile and link.
  quorin_sanitizer_test_properties(sanitizer)
  if(NOT ARG_SCREENS)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}."
      PROPERTIES TIMEOUT ${QUORIN_TEST_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${sanitizer})
  endif()
  foreach(screen ${ARG_SCREENS})
    # The offscreen platform reads its screens from a file (96 dpi, no scaling).
    string(REPLACE "x" ";" wh ${screen})
    list(GET wh 0 w)
    list(GET wh 1 h)
    set(config ${CMAKE_CURRENT_BINARY_DIR}/${name}_screen_${screen}.json)
    file(WRITE ${config} "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": ${w}, \"height\": ${h}, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1.0}]}\n")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}.${screen}."
      PROPERTIES TIMEOUT ${QUORIN_SCREENS_TEST_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${config}" ${sanitizer})
  endforeach()
endfunction()

function(quorin_add_xvfb_test target)
  if(NOT TARGET ${target})
    return()
  endif()
  cmake_parse_arguments(ARG "" "FILTER" "" ${ARGN})
  set(filter)
  if(ARG_FILTER)
    set(filter --gtest_filter=${ARG_FILTER})
  endif()
  add_test(NAME ${target}.xvfb COMMAND ${CMAKE_SOURCE_DIR}/cmake/xvfb-test $<TARGET_FILE:${target}> ${filter})
  quorin_sanitizer_test_properties(sanitizer)
  set_tests_properties(${target}.xvfb PROPERTIES LABELS xvfb SKIP_RETURN_CODE 77 TIMEOUT ${QUORIN_XVFB_TEST_TIMEOUT} ${sanitizer})
endfunction()

function(quorin_add_test_group name regex)
  get_property(tests GLOBAL PROPERTY QUORIN_TEST_TARGETS)
  list(FILTER tests INCLUDE REGEX "${regex}")
  add_custom_target(${name})
  if(tests)
    add_dependencies(${name} ${tests})
  endif()
endfunction()

function(quorin_add_bench name)
  if(NOT QUORIN_BENCH OR QUORIN_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark Threads::Threads)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/bench)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

function(quorin_add_fuzz name src)
  cmake_parse_arguments(ARG "" "SEEDS" "LIBS" ${ARGN})
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/fuzz)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  if(NOT TARGET fuzzers)
    add_custom_target(fuzzers)
  endif()
  add_dependencies(fuzzers ${name})
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz/seeds/${name} "${ARG_SEEDS}")
  if(QUORIN_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/fuzz_driver.cpp)
    if(QUORIN_TESTS AND ARG_SEEDS)
      add_test(NAME ${name}.seeds COMMAND ${name} ${ARG_SEEDS})
      quorin_sanitizer_test_properties(sanitizer)
      if(sanitizer)
        set_tests_properties(${name}.seeds PROPERTIES ${sanitizer})
      endif()
    endif()
  endif()
endfunction()

function(quorin_app_files target)
  if(TARGET ${target})
    add_dependencies(${target} skingen_skins)
  endif()
endfunction()

function(quorin_tree_paths target)
  if(NOT TARGET ${target})
    return()
  endif()
  set(app_dir ${CMAKE_BINARY_DIR}/bin/app)
  set(skin_dir ${app_dir}/skin)
  get_target_property(out ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT out)
    set(out ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  endif()
  set(args ${ARGN})
  set(defs)
  while(args)
    list(POP_FRONT args name path)
    cmake_path(IS_PREFIX skin_dir "${path}" NORMALIZE in_skins)
    cmake_path(COMPARE "${path}" EQUAL "${app_dir}" is_app_dir)
    if(in_skins OR is_app_dir)
      quorin_app_files(${target})
    endif()
    file(RELATIVE_PATH rel ${out} ${path})
    if(rel STREQUAL "")
      set(rel ".")
    endif()
    list(APPEND defs "${name}=quorin_tree::Path(\"${rel}\")")
  endwhile()
  target_compile_definitions(${target} PRIVATE ${defs})
  target_compile_options(${target} PRIVATE "SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/TreePath.h")
endfunction()
