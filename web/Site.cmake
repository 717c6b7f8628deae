# The page around the game: pizza_web_page(SITE dir DEPENDS targets... ICONS command...)
# copies the page's own files into the site folder, paints the home-screen icons there with
# the given command (the game's --paint-icons, run however this build runs its own tools) and,
# last, writes the service worker with the list and hash of everything the site then holds.
function(pizza_web_page)
  cmake_parse_arguments(PAGE "" "SITE" "DEPENDS;ICONS" ${ARGN})
  set(page_files index.html page.css install.js guest.js loading.js state.js modes.js render-scale.js
    boot.js manifest.webmanifest)
  set(copied "")
  foreach(f ${page_files})
    add_custom_command(OUTPUT "${PAGE_SITE}/${f}"
      COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/web/${f}" "${PAGE_SITE}/${f}"
      DEPENDS "${CMAKE_SOURCE_DIR}/web/${f}" VERBATIM)
    list(APPEND copied "${PAGE_SITE}/${f}")
  endforeach()
  add_custom_command(OUTPUT "${PAGE_SITE}/icon-192.png" "${PAGE_SITE}/icon-512.png"
    COMMAND ${PAGE_ICONS} "${PAGE_SITE}"
    DEPENDS ${PAGE_DEPENDS} "${CMAKE_SOURCE_DIR}/content/settings.json"
    COMMENT "Painting the home-screen icons" VERBATIM)
  # The worker is written again after every build: its hash must cover the files of this one.
  add_custom_target(web-page ALL
    COMMAND ${CMAKE_COMMAND} -DSITE=${PAGE_SITE} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/service-worker.js
      -P "${CMAKE_SOURCE_DIR}/web/StampServiceWorker.cmake"
    DEPENDS ${copied} "${PAGE_SITE}/icon-192.png" "${PAGE_SITE}/icon-512.png" ${PAGE_DEPENDS}
      "${CMAKE_SOURCE_DIR}/web/service-worker.js"
    COMMENT "Stamping the service worker with this build's files" VERBATIM)
endfunction()
