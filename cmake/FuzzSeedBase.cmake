# Writes OUTPUT, a header with the input fuzz's seed base of this commit: the commit checked out in
# SOURCE_DIR read as a number, so that every commit's fuzz plays runs no earlier commit played. A
# fixed base where there is no git or no commit. Run at every build; an unchanged header is left
# alone, so the same commit rebuilds nothing.
set(commit "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse HEAD
                  OUTPUT_VARIABLE commit RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(failed)
    set(commit "")
  endif()
endif()
# Above every kept seed (those run below 100,000,000), and room left for the six scenes' runs
# (a million seeds a scene) within 32 bits: the commit's first 7 hex digits are at most 268,435,455.
if(commit MATCHES "^[0-9a-f]+$")
  string(SUBSTRING ${commit} 0 7 head)
  math(EXPR base "100000000 + 0x${head}")
else()
  set(head "none")
  set(base 100000000)
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
#pragma once
// Made by cmake/FuzzSeedBase.cmake at build time.
#define SETPIECE_FUZZ_COMMIT_BASE @base@u
#define SETPIECE_FUZZ_COMMIT "@head@"
]] @ONLY)
