# Writes OUTPUT, a header naming the build a share code must come from: the commit checked out in
# SOURCE_DIR, so that a code made by another commit's game, which may play the same input another
# way, is refused. "none" where there is no git or no commit. Run at every build; an unchanged
# header is left alone, so the same commit rebuilds nothing.
set(commit "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse HEAD
                  OUTPUT_VARIABLE commit RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(failed OR NOT commit MATCHES "^[0-9a-f]+$")
    set(commit "none")
  endif()
else()
  set(commit "none")
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
#pragma once
// Made by cmake/BuildIdentity.cmake at build time.
#define SETPIECE_BUILD_COMMIT "@commit@"
]] @ONLY)
