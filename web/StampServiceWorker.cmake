# Writes the site's service worker from its template: the list of every file the site ships
# and a hash of their contents, so each build caches into a cache of its own.
#   cmake -DSITE=folder -DTEMPLATE=service-worker.js -P StampServiceWorker.cmake
file(GLOB_RECURSE files RELATIVE "${SITE}" "${SITE}/*")
list(FILTER files EXCLUDE REGEX "(^service-worker\\.js|\\.gz)$")
list(SORT files)
set(contents "")
set(quoted "\"./\"")
foreach(f ${files})
  file(SHA256 "${SITE}/${f}" sum)
  string(APPEND contents "${f} ${sum}\n")
  string(APPEND quoted ", \"${f}\"")
endforeach()
string(SHA256 build "${contents}")
string(SUBSTRING "${build}" 0 16 build)
file(READ "${TEMPLATE}" worker)
string(REPLACE "@BUILD@" "${build}" worker "${worker}")
string(REPLACE "@FILES@" "${quoted}" worker "${worker}")
file(WRITE "${SITE}/service-worker.js" "${worker}")
