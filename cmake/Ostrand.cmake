# Shared build settings: warnings, sanitizers, ccache and the external libraries.

find_program(OSTRAND_CCACHE ccache)
if(OSTRAND_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_C_COMPILER_LAUNCHER ${OSTRAND_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${OSTRAND_CCACHE})
endif()

# Thin archives: the libraries point at their objects instead of holding a second copy of them.
set(CMAKE_C_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_C_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

option(OSTRAND_WERROR "Treat warnings as errors (CI builds)" ON)

add_library(ostrand_options INTERFACE)
# No fused multiply-add: the battle and the simulations give the same bits in every build type.
target_compile_options(ostrand_options INTERFACE -Wall -Wextra -Wshadow -ffp-contract=off)
# Flags that let the compiler reorder or drop float operations would break that: refuse them.
string(TOUPPER "${CMAKE_BUILD_TYPE}" ostrand_build_type)
foreach(flags_var CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_${ostrand_build_type} CMAKE_C_FLAGS CMAKE_C_FLAGS_${ostrand_build_type})
  if("${${flags_var}}" MATCHES "-ffast-math|-Ofast|-funsafe-math-optimizations")
    message(FATAL_ERROR "${flags_var} holds '${${flags_var}}': -ffast-math, -Ofast and unsafe float math change the battle's results; remove them")
  endif()
endforeach()
if(OSTRAND_WERROR)
  target_compile_options(ostrand_options INTERFACE -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports std::string copies inlined at -O3 as overlapping memcpy (GCC bug 105651).
  target_compile_options(ostrand_options INTERFACE -Wno-restrict)
endif()
if(OSTRAND_SANITIZE)
  target_compile_options(ostrand_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Line tables are all a sanitizer report needs; full debug info made every test binary
  # about a gigabyte and filled the disk of a CI machine.
  target_compile_options(ostrand_options INTERFACE -g1)
  # Stack-use-after-return is caught only with fake stacks, which the test run switches on.
  target_link_options(ostrand_options INTERFACE -fsanitize=address,undefined)
endif()
if(OSTRAND_FUZZ)
  # Every library linked into a fuzz target carries coverage instrumentation.
  # clang 14 cannot emit the function-type check beside the coverage tables for coroutines
  # ("Cannot represent a difference across sections"), so that one check is left out.
  target_compile_options(ostrand_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize=function)
  target_link_options(ostrand_options INTERFACE -fsanitize=address,undefined)
endif()

macro(ostrand_find_dependencies)
  find_package(PkgConfig REQUIRED)
  find_package(Threads REQUIRED)
  find_package(nlohmann_json 3.10 REQUIRED)
  find_package(tsl-ordered-map REQUIRED)
  find_package(CLI11 REQUIRED)
  find_package(SQLite3 REQUIRED)
  find_package(CURL REQUIRED)
  find_package(Protobuf REQUIRED)
  pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmp gmpxx)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  pkg_check_modules(MHD REQUIRED IMPORTED_TARGET libmicrohttpd)
  if(OSTRAND_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
  endif()
  if(OSTRAND_BENCH)
    find_package(benchmark REQUIRED)
  endif()
endmacro()

# One test executable per folder of tests/, each test registered with CTest.
function(ostrand_add_test_folder name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main ostrand_options)
  target_compile_definitions(${name} PRIVATE
    OSTRAND_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    OSTRAND_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()
