# Compiles every source of the curves library with emscripten's em++, with
# nothing but the library's own folder on the include path: it must build
# for WebAssembly as it is, free of Qt. Skipped (77) where em++ is missing.
#   cmake -DSOURCE_DIR=src/curves -DBINARY=dir -P curves_wasm.cmake
find_program(EMXX em++)
if(NOT EMXX)
    message("em++ is not installed (Debian's emscripten): skipped")
    cmake_language(EXIT 77)
endif()
# Debian's emscripten finds its node modules there.
if(NOT DEFINED ENV{NODE_PATH})
    set(ENV{NODE_PATH} /usr/share/nodejs)
endif()
file(MAKE_DIRECTORY ${BINARY})
file(GLOB sources ${SOURCE_DIR}/*.cpp)
foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME_WE)
    execute_process(
        COMMAND ${EMXX} -std=c++20 -O2 -ffp-contract=off -fno-math-errno -Wall -Wextra -Wpedantic -Wshadow -Werror
                -I${SOURCE_DIR} -c ${source} -o ${BINARY}/${name}.o
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "em++ could not compile ${source}")
    endif()
    message("compiled ${name}.cpp")
endforeach()
