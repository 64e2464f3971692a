# Shared build rules of every area, test, benchmark and fuzzer.

add_library(vorane_options INTERFACE)
target_compile_options(vorane_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
if(VORANE_SANITIZE)
    target_compile_options(vorane_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_link_options(vorane_options INTERFACE -fsanitize=address,undefined)
endif()
if(VORANE_WERROR)
    target_compile_options(vorane_options INTERFACE -Werror)
endif()
# Every literal shown to the user must be a deliberate QString literal (accented texts).
target_compile_definitions(vorane_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER QT_NO_FOREACH)

# vorane_add_area(NAME DEPS ...): static library vorane_NAME from every source under src/NAME.
function(vorane_add_area name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(vorane_${name} STATIC ${sources})
    target_include_directories(vorane_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(vorane_${name} PUBLIC vorane_options ${ARG_DEPS})
endfunction()

# vorane_add_test(NAME SOURCES ... LIBS ...): one Qt Test executable under CTest, offscreen.
function(vorane_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE vorane_options Qt6::Test ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
        TIMEOUT 300)
endfunction()

# vorane_soname(VAR LIBRARY): the name the dynamic loader knows a shared library by (libzip.so.4 for
# .../libzip.so), for a library the program opens when first needed instead of linking it.
function(vorane_soname var biblioteca)
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${biblioteca} OUTPUT_VARIABLE cabecera RESULT_VARIABLE fallo)
    if(fallo OR NOT cabecera MATCHES "SONAME +([^ \n]+)")
        message(FATAL_ERROR "No SONAME in ${biblioteca}")
    endif()
    set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
