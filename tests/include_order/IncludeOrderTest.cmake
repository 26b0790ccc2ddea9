# Configures a small project on the real cmake/Modules.cmake and cmake/IncludeOrder.cmake, then runs
# cmake/CheckIncludeOrder.cmake on its sources and compares the lines it prints with the ones its
# includes deserve: both the map written from the link graph and the scan are under test.
#   cmake -DSETPIECE_SOURCE_DIR=<repo> -DWORK_DIR=<scratch> -DCXX=<compiler> -DGENERATOR=<g> -P IncludeOrderTest.cmake
cmake_minimum_required(VERSION 3.25)

set(tree ${WORK_DIR}/tree)
file(REMOVE_RECURSE ${WORK_DIR})

file(WRITE ${tree}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(fixture CXX)
include(${SETPIECE_SOURCE_DIR}/cmake/Modules.cmake)
include(${SETPIECE_SOURCE_DIR}/cmake/IncludeOrder.cmake)
setpiece_module(low lib/low)
setpiece_module(hidden lib/hidden)
setpiece_module(mid lib/mid DEPS low PRIVATE_DEPS hidden)
setpiece_module(side lib/side DEPS low)
setpiece_module(headers lib/headers DEPS low)
setpiece_module(top lib/top MORE_DIRS lib/top2 DEPS mid headers)
add_library(top_alias ALIAS top)
add_executable(prog prog/main.cpp)
target_link_libraries(prog PRIVATE top_alias)
setpiece_module(helpers tests/helpers DEPS top)
setpiece_write_include_order(\${CMAKE_BINARY_DIR}/map.cmake)
")

# name, then its lines; every expected complaint is listed below with its line number.
set(sources
  "lib/low/Low.hpp|#pragma once|#include \"tests/helpers/Helper.hpp\""
  "lib/hidden/Hidden.hpp|#pragma once"
  "lib/hidden/Hidden.cpp|#include \"Hidden.hpp\""
  "lib/mid/Mid.hpp|#pragma once|#include \"../low/Low.hpp\"|#include \"../side/Side.hpp\""
  "lib/mid/Mid.cpp|#include \"lib/hidden/Hidden.hpp\"|#include <vector>|#include \"not/there.hpp\""
  "lib/side/Side.hpp|#pragma once"
  "lib/side/Side.cpp|#include \"lib/low/Low.hpp\"|#include \"Side.hpp\""
  "lib/headers/Header.hpp|#pragma once|#include \"lib/low/Low.hpp\""
  "lib/top/Top.hpp|#pragma once|#include \"lib/top2/Other.hpp\""
  "lib/top/Top.cpp|#include \"Top.hpp\"|#include \"lib/low/Low.hpp\"|#include \"lib/headers/Header.hpp\"|#include \"lib/hidden/Hidden.hpp\""
  "lib/top2/Other.hpp|#pragma once|#include \"lib/top/Top.hpp\"|#include \"lib/mid/Mid.hpp\""
  "lib/stray/Stray.hpp|#pragma once|#include \"lib/low/Low.hpp\""
  "prog/main.cpp|#include \"lib/top/Top.hpp\"|#include \"lib/low/Low.hpp\"|#include \"lib/side/Side.hpp\"|int main() {}"
  "tests/helpers/Helper.hpp|#pragma once|#include \"lib/side/Side.hpp\""
  "tests/helpers/Helper.cpp|#include \"Helper.hpp\"")
set(expected
  "lib/low/Low.cpp:4 includes folder lib/mid, above its own"
  "lib/low/Low.hpp:2 includes folder tests/helpers, above its own (tests/ sits on top)"
  "lib/mid/Mid.hpp:3 includes folder lib/side, which lib/mid does not link"
  "lib/side/Side.hpp:3 includes folder lib/mid, which lib/side does not link"
  "lib/stray/Stray.hpp:1 lies in folder lib/stray, which no target of the build owns"
  "lib/top/Top.cpp:4 includes folder lib/hidden, which lib/top does not link"
  "prog/main.cpp:3 includes folder lib/side, which prog does not link")

foreach(source ${sources})
  string(REPLACE "|" "\n" text "${source}")
  string(FIND "${text}" "\n" end)
  string(SUBSTRING "${text}" 0 ${end} name)
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${text}" ${end} -1 text)
  file(WRITE ${tree}/${name} "${text}\n")
endforeach()
# Semicolons, brackets, backslashes and empty lines (which CMake lists treat specially) and Windows
# line endings must not shift the numbering.
file(WRITE ${tree}/lib/low/Low.cpp "// a; b [ c \\\\\n\nint x[2] = {1, 2};\n  #  include \"lib/mid/Mid.hpp\"\n#include \"Low.hpp\"\n")
file(WRITE ${tree}/lib/side/Side.hpp "#pragma once\r\n\r\n#include \"lib/mid/Mid.hpp\"\r\n")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${WORK_DIR}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fixture project did not configure:\n${out}")
endif()

function(check roots out_result out_lines)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DMAP=${WORK_DIR}/build/map.cmake -DROOTS=${roots}
                          -P ${SETPIECE_SOURCE_DIR}/cmake/CheckIncludeOrder.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX MATCHALL "(lib|prog|tests)/[^\n]*" lines "${out}")
  list(SORT lines)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_lines} "${lines}" PARENT_SCOPE)
  set(output "${out}" PARENT_SCOPE)
endfunction()

check("lib,prog" result lines)
if(result EQUAL 0 OR NOT lines STREQUAL expected)
  list(JOIN expected "\n  " want)
  message(FATAL_ERROR "the check exited ${result}; expected it to fail with\n  ${want}\nit printed:\n${output}")
endif()

# Folders whose includes all keep to the graph pass, and say how much they checked.
check("lib/top2,lib/headers,lib/hidden" result lines)
if(NOT result EQUAL 0 OR NOT output MATCHES "4 project includes in 4 files follow the link graph")
  message(FATAL_ERROR "the check exited ${result} on folders that keep the order:\n${output}")
endif()

# Its own arguments are checked too.
check("lib/nowhere" result lines)
if(result EQUAL 0 OR NOT output MATCHES "lib/nowhere:[ \n]+no[ \n]+such")
  message(FATAL_ERROR "a missing folder passed:\n${output}")
endif()
message("include order checker: all cases behave")
