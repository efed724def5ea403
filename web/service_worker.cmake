# Writes the service worker, SITE/sw.js from sw.js.in: the site's FILES (a
# comma-separated list) to keep for use offline, in a cache named after the
# VERSION and a hash of those files' bytes, so that any rebuild that changes
# one of them is a new worker, which browsers install, even under the same
# version.
#   cmake -DSITE=DIR -DVERSION=X.Y -DFILES=a,b,c -P service_worker.cmake
string(REPLACE "," ";" files "${FILES}")
set(hashes "")
set(cached "./")
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND hashes "${file} ${hash}\n")
    string(APPEND cached "\",\n    \"./${file}")
endforeach()
string(SHA256 content "${hashes}")
string(SUBSTRING ${content} 0 16 SINUVEL_CONTENT_HASH)
set(SINUVEL_CACHED_FILES "\"${cached}\"")
set(PROJECT_VERSION ${VERSION})
configure_file(${CMAKE_CURRENT_LIST_DIR}/sw.js.in ${SITE}/sw.js @ONLY)
