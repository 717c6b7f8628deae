# The page around the game, for the browser build:
#   pizza_web_page(SITE dir ICONS command... DEPENDS targets...)
# copies the page's own files into the site folder, paints the home-screen icons there with the
# given command (the game's --paint-icons, run as this build runs its own tools) and, after every
# build, writes the service worker with the list and hash of everything the site then holds.
function(pizza_web_page)
  cmake_parse_arguments(PAGE "" "SITE" "ICONS;DEPENDS" ${ARGN})
  set(page_files index.html page.css install.js guest.js loading.js state.js modes.js render-scale.js
    boot.js manifest.webmanifest)
  set(copied "")
  foreach(f ${page_files})
    add_custom_command(OUTPUT "${PAGE_SITE}/${f}"
      COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/web/${f}" "${PAGE_SITE}/${f}"
      DEPENDS "${CMAKE_SOURCE_DIR}/web/${f}" VERBATIM)
    list(APPEND copied "${PAGE_SITE}/${f}")
  endforeach()
  # The icon painter builds the game: its saves and caches stay in the build folder.
  add_custom_command(OUTPUT "${PAGE_SITE}/icon-192.png" "${PAGE_SITE}/icon-512.png"
    COMMAND ${CMAKE_COMMAND} -E env "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/icons-cache"
      ${PAGE_ICONS} --headless --paint-icons "${PAGE_SITE}" --data-dir "${CMAKE_BINARY_DIR}/icons-save"
    DEPENDS ${PAGE_DEPENDS} "${CMAKE_SOURCE_DIR}/content/settings.json"
    COMMENT "Painting the home-screen icons" VERBATIM)
  add_custom_target(web-page ALL
    COMMAND ${CMAKE_COMMAND} -DSITE=${PAGE_SITE} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/service-worker.js
      -P "${CMAKE_SOURCE_DIR}/web/StampServiceWorker.cmake"
    DEPENDS ${copied} "${PAGE_SITE}/icon-192.png" "${PAGE_SITE}/icon-512.png" ${PAGE_DEPENDS}
      "${CMAKE_SOURCE_DIR}/web/service-worker.js"
    COMMENT "Stamping the service worker with this build's files" VERBATIM)
endfunction()
