# The WebAssembly build for phones' browsers: configured with emcmake against
# the libraries scripts/web/libs.sh builds (web.sh does both). Only the game
# and its page are built here; the tests, benchmarks and content tools run on
# the desktop trees.
set(DRUMFIELD_WEB_LIBS "" CACHE PATH "Prefix of the web build's SDL2 libraries (scripts/web/libs.sh prints it)")
if(NOT DRUMFIELD_WEB_LIBS OR NOT EXISTS "${DRUMFIELD_WEB_LIBS}/.complete")
  message(FATAL_ERROR "DRUMFIELD_WEB_LIBS must name the prefix that scripts/web/libs.sh built")
endif()
list(APPEND CMAKE_PREFIX_PATH "${DRUMFIELD_WEB_LIBS}")
list(APPEND CMAKE_FIND_ROOT_PATH "${DRUMFIELD_WEB_LIBS}")
set(DRUMFIELD_TESTS OFF CACHE BOOL "" FORCE)
set(DRUMFIELD_BENCH OFF CACHE BOOL "" FORCE)

# The JSON library is headers only: Debian's copy serves, seen through a
# folder of its own so the rest of the host's headers stay out of sight.
find_path(DRUMFIELD_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(WEB_THIRD_PARTY ${CMAKE_BINARY_DIR}/include/third-party)
file(MAKE_DIRECTORY ${WEB_THIRD_PARTY})
file(CREATE_LINK ${DRUMFIELD_JSON_INCLUDE}/nlohmann ${WEB_THIRD_PARTY}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${WEB_THIRD_PARTY})
include_directories(SYSTEM ${WEB_THIRD_PARTY})  # the engine's SDK stand-ins write JSON too

# Exceptions as WebAssembly instructions (the documents' readers throw);
# every browser the game supports has them. The coroutine library of this
# toolchain is the Technical Specification's, which it warns about.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

# SDL_image reads PNG and JPEG with its own built-in decoder here, yet its
# package file still asks for the outside libraries; stand-ins answer.
foreach(unused JPEG::JPEG PNG::PNG)
  add_library(${unused} INTERFACE IMPORTED)
endforeach()

# Ours, not the sysroot's package file for emscripten's own SDL port (which
# would download it). Static-only packages name their targets "-static";
# the engine links the plain names.
foreach(package SDL2 SDL2_image SDL2_ttf SDL2_mixer freetype)
  set(${package}_DIR ${DRUMFIELD_WEB_LIBS}/lib/cmake/${package} CACHE PATH "" FORCE)
endforeach()
find_package(SDL2 REQUIRED)
foreach(library SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${library} REQUIRED)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} INTERFACE IMPORTED)
    set_target_properties(${library}::${library} PROPERTIES INTERFACE_LINK_LIBRARIES ${library}::${library}-static)
  endif()
endforeach()

# Debian's emscripten runs its JavaScript optimiser at link time on the
# machine's Node.js, which finds Debian's acorn only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
