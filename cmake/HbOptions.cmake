# Compile options shared by every target of the project.
add_library(hb_options INTERFACE)
target_compile_options(hb_options INTERFACE -Wall -Wextra -Wpedantic
  -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
if(HB_WERROR)
  target_compile_options(hb_options INTERFACE -Werror)
endif()
if(HB_SANITIZE)
  target_compile_options(hb_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(hb_options INTERFACE -fsanitize=address,undefined)
endif()
if(HB_FUZZ)
  target_compile_options(hb_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(hb_options INTERFACE -fsanitize=address,undefined)
endif()

# Precompiled headers: the library headers nearly every file reads (the standard library and
# JSON, through the component tables; GoogleTest in the tests) are parsed once per target
# instead of once per file, a quarter of an optimised build. Only headers from outside the
# project go in, so editing the project's own headers never rebuilds a precompiled one. SDL and
# Box2D stay out: few files read them, and every file would pay for loading them.
option(HB_PCH "Precompile the heavy library headers" ON)
if(HB_PCH)
  # A precompiled header that does not fit a file's flags would be skipped without a word.
  target_compile_options(hb_options INTERFACE -Winvalid-pch)
endif()
set(HB_PCH_HEADERS <algorithm> <array> <filesystem> <functional> <map> <memory> <optional>
  <span> <sstream> <string> <string_view> <unordered_map> <variant> <vector> <nlohmann/json.hpp>)

# hb_precompile(target [TESTS] [REUSE_FROM other]): gives the target the precompiled headers
# (TESTS adds GoogleTest), or shares those of another target built with the same flags.
function(hb_precompile target)
  cmake_parse_arguments(ARG "TESTS" "REUSE_FROM" "" ${ARGN})
  if(NOT HB_PCH)
    return()
  endif()
  if(ARG_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
  elseif(ARG_TESTS)
    target_precompile_headers(${target} PRIVATE ${HB_PCH_HEADERS} <gtest/gtest.h>)
  else()
    target_precompile_headers(${target} PRIVATE ${HB_PCH_HEADERS})
  endif()
endfunction()

# Unity builds (scripts/test.sh, so CI): the game and the engine and game tests compile in
# batches of files, which then share the work of the headers and templates they all use (less
# than half the time of those targets). Names in anonymous namespaces must then differ between
# the files of a target. The engine stays one file at a time: several of its files have helpers
# of the same name.
option(HB_UNITY "Compile the game and the tests in batches of files" OFF)
set(HB_UNITY_BATCH 8 CACHE STRING "Files per batch of a unity build")
function(hb_unity target)
  if(HB_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${HB_UNITY_BATCH})
  endif()
endfunction()
