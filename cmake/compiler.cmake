set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Designated initialisers leave fields at their defaults on purpose. GCC 12's -Wrestrict and -Wmaybe-uninitialized
# misfire inside the standard library.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized)
# Fused multiply-adds would make a run depend on the processor.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts in different folders share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# A target that holds nothing but a precompiled header for others to reuse.
function(hollinar_precompiled name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
  target_link_libraries(${name} PRIVATE hollinar_dependencies)
endfunction()

set(HOLLINAR_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
hollinar_precompiled(hollinar_headers ${HOLLINAR_COMMON_HEADERS})

# hollinar_library(NAME FOLDER [BELOW]): every source of FOLDER but main.cpp, on top of the library BELOW.
function(hollinar_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(hollinar_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_precompile_headers(hollinar_${name} REUSE_FROM hollinar_headers)
  if(ARGN)
    target_link_libraries(hollinar_${name} PUBLIC hollinar_${ARGN})
  endif()
endfunction()

function(hollinar_program name main library)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE hollinar_${library})
  add_dependencies(${name} hollinar_assets)
endfunction()
