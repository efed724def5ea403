# A first configure of a fresh tree with no preset and no options, as an IDE
# or a packager runs it, then a build of the session helper the end-to-end
# tests link and of one test program: what a first plain build needs; then
# the program alone, installed.
#   cmake -DSOURCE=… -DBINARY=… -P plain_configure.cmake
file(REMOVE_RECURSE "${BINARY}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}"
                RESULT_VARIABLE configured OUTPUT_QUIET)
if(NOT configured EQUAL 0)
    message(FATAL_ERROR "a plain configure fails")
endif()
# As many jobs as the caller builds with (scripts/test sets
# CMAKE_BUILD_PARALLEL_LEVEL) or CTest runs, else every core.
if(NOT "$ENV{CMAKE_BUILD_PARALLEL_LEVEL}" STREQUAL "")
    set(jobs $ENV{CMAKE_BUILD_PARALLEL_LEVEL})
elseif(NOT "$ENV{CTEST_PARALLEL_LEVEL}" STREQUAL "")
    set(jobs $ENV{CTEST_PARALLEL_LEVEL})
else()
    cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BINARY}" --parallel ${jobs} --target sinuvel_xsession tst_curves
                RESULT_VARIABLE built OUTPUT_QUIET)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "a first plain build of the tests fails")
endif()
# The program alone, as scripts/run builds it, installs whole.
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BINARY}" --parallel ${jobs} --target sinuvel
                RESULT_VARIABLE built OUTPUT_QUIET)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "a plain build of the program fails")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env DESTDIR=${BINARY}/stage
                        "${CMAKE_COMMAND}" --install "${BINARY}" --prefix /usr
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0 OR NOT EXISTS "${BINARY}/stage/usr/bin/sinuvel")
    message(FATAL_ERROR "a build of the program alone does not install")
endif()
file(REMOVE_RECURSE "${BINARY}")
