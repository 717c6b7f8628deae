# The browser build (Emscripten): the libraries come from scripts/web-deps.sh, built for
# WebAssembly under deps/ in this build folder, and the host's header-only libraries (glm,
# nlohmann-json, stb) from host-include/. The same names as the native build's, so the rest of
# CMakeLists.txt reads the same.
set(PIZZA_RIDER_WEB_DEPS_ROOT "${CMAKE_BINARY_DIR}" CACHE PATH "Where scripts/web-deps.sh put the libraries")
option(PIZZA_RIDER_WEB_TESTS "Build the unit tests to run under Node instead of the page" OFF)
set(WEB_DEPS "${PIZZA_RIDER_WEB_DEPS_ROOT}/deps")
set(WEB_HOST_INCLUDE "${PIZZA_RIDER_WEB_DEPS_ROOT}/host-include")
# Emscripten's C++ exceptions: the game catches them (bad files, bad content).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDE;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} INTERFACE ${ARG_INCLUDE})
  target_link_libraries(${name} INTERFACE ${ARG_LIBS})
endfunction()

web_library(Threads::Threads)  # none: the page is not cross-origin isolated for them everywhere
web_library(nlohmann_json::nlohmann_json INCLUDE "${WEB_HOST_INCLUDE}")
web_library(glm::glm INCLUDE "${WEB_HOST_INCLUDE}")
web_library(PkgConfig::BULLET INCLUDE "${WEB_DEPS}/include/bullet"
  LIBS "${WEB_DEPS}/lib/libBulletDynamics.a" "${WEB_DEPS}/lib/libBulletCollision.a" "${WEB_DEPS}/lib/libLinearMath.a")
web_library(PkgConfig::OPENAL LIBS -lopenal)  # Emscripten's own, on Web Audio
web_library(PkgConfig::SDL2 INCLUDE "${WEB_DEPS}/include/SDL2" LIBS "${WEB_DEPS}/lib/libSDL2.a")
web_library(PkgConfig::GLES)  # WebGL 2, linked by the page's flags
web_library(GTest::gtest_main INCLUDE "${WEB_DEPS}/include"
  LIBS "${WEB_DEPS}/lib/libgtest_main.a" "${WEB_DEPS}/lib/libgtest.a")
web_library(GTest::gmock INCLUDE "${WEB_DEPS}/include" LIBS "${WEB_DEPS}/lib/libgmock.a")
set(RECAST_INCLUDE_DIR "${WEB_DEPS}/include")
set(RECAST_LIB "${WEB_DEPS}/lib/libRecast.a")
set(DETOUR_LIB "${WEB_DEPS}/lib/libDetour.a")
set(DETOUR_CROWD_LIB "${WEB_DEPS}/lib/libDetourCrowd.a")

set(WEB_SITE "${CMAKE_BINARY_DIR}/site")
set(WEB_PAGE_SOURCES "${CMAKE_SOURCE_DIR}/web")
# The fonts cut to the characters the game draws (tools/subset-fonts.sh, run by scripts/build.sh).
set(WEB_FONT_DIR "${CMAKE_BINARY_DIR}/fonts")
set(WEB_FONTS DejaVuSans.ttf DejaVuSans-Bold.ttf)
include("${CMAKE_SOURCE_DIR}/web/Site.cmake")

# Node starts no processes and mounts nothing: the tests that run the game as a process (and the
# helper that starts it), watch files or mount a full disk stay native.
function(web_drop_native_only_tests sources_var)
  set(kept)
  foreach(source ${${sources_var}})
    file(READ "${source}" text)
    if(NOT source MATCHES "/tests/support/GameProcess\\.cpp$" AND NOT text MATCHES "GameProcess\\.h|sys/inotify\\.h|sys/mount\\.h")
      list(APPEND kept "${source}")
    endif()
  endforeach()
  set(${sources_var} "${kept}" PARENT_SCOPE)
endfunction()

# A program that runs under Node, on the real file system.
function(web_node_program target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    -sALLOW_MEMORY_GROWTH=1 -sSTACK_SIZE=1048576)
endfunction()

# The headless game under Node: it bakes the walkable mesh the page ships, from the same code
# and content.
function(web_node_game)
  add_executable(pizza-rider-node app/main.cpp)
  target_compile_options(pizza-rider-node PRIVATE ${PIZZA_WARNINGS})
  target_link_libraries(pizza-rider-node PRIVATE app_core)
  web_node_program(pizza-rider-node)
endfunction()

# The page: pizza-rider.js and .wasm, the packed content (town, baked mesh, fonts) in
# pizza-rider.data, and the page around them (web/Site.cmake), all in site/. Files keep the
# paths the game looks for. The page calls main itself for its headless modes (callMain) and
# reads the game's state (ccall, UTF8ToString); FS takes a scenario file in.
function(web_page target baked_stamp)
  set(packed)
  foreach(dir "${CMAKE_SOURCE_DIR}/content" "${PIZZA_RIDER_BAKED_NAV_DIR}")
    list(APPEND packed "--preload-file=${dir}@${dir}")
  endforeach()
  set(fonts)
  foreach(font ${WEB_FONTS})
    list(APPEND packed "--preload-file=${WEB_FONT_DIR}/${font}@/usr/share/fonts/truetype/dejavu/${font}")
    list(APPEND fonts "${WEB_FONT_DIR}/${font}")
  endforeach()
  set(scripts "${WEB_PAGE_SOURCES}/storage.js" "${WEB_PAGE_SOURCES}/audio-unlock.js")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${WEB_SITE}" SUFFIX ".js"
    LINK_DEPENDS "${baked_stamp};${scripts};${fonts}")
  target_link_options(${target} PRIVATE -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sSTACK_SIZE=1048576 -lidbfs.js --exclude-file=*.gitkeep
    -sEXPORTED_RUNTIME_METHODS=FS,callMain,ccall,UTF8ToString
    "--pre-js=${WEB_PAGE_SOURCES}/storage.js" "--pre-js=${WEB_PAGE_SOURCES}/audio-unlock.js" ${packed})
  add_dependencies(${target} baked-nav)
  pizza_web_page(SITE "${WEB_SITE}" ICONS node "$<TARGET_FILE:pizza-rider-node>"
    DEPENDS ${target} pizza-rider-node)
endfunction()
