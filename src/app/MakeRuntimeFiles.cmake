# Lays out what a run of the game reads besides its code, from the built package:
#   RESOURCES_DIR: the built-in resources: the version text "Version.txt", the layout "PatchWindow.json",
#                  and "BuildinFileManifest.json", the list of the package's files shipped with the game;
#   CONTENT_DIR:   the shipped package as "<PackageName>/" beside "Version.txt", the newest application
#                  version; it is also what the local content server serves.
# Inputs: PACKAGE_DIR, PACKAGE_NAME, CONTENT_DIR, RESOURCES_DIR, SOURCE_DIR, APP_VERSION.
cmake_minimum_required(VERSION 3.25)

# Writes `text` to `file` only when it differs, so what depends on the file is not rebuilt for nothing.
function(write_if_changed file text)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${file} "${text}")
endfunction()

file(MAKE_DIRECTORY ${RESOURCES_DIR} ${CONTENT_DIR}/${PACKAGE_NAME})
write_if_changed(${RESOURCES_DIR}/Version.txt "${APP_VERSION}")
write_if_changed(${CONTENT_DIR}/Version.txt "${APP_VERSION}")
file(READ ${SOURCE_DIR}/PatchWindow.json layout)
write_if_changed(${RESOURCES_DIR}/PatchWindow.json "${layout}")

set(entries "")
if(EXISTS ${PACKAGE_DIR}/manifest.json)
  file(READ ${PACKAGE_DIR}/manifest.json manifest)
  string(JSON count LENGTH "${manifest}" Files)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON path GET "${manifest}" Files ${i} Path)
      string(JSON crc GET "${manifest}" Files ${i} CRC32)
      if(entries)
        string(APPEND entries ",")
      endif()
      string(APPEND entries "\n    {\"PackageName\": \"${PACKAGE_NAME}\", \"FileName\": \"${path}\", \"FileCRC32\": \"${crc}\"}")
    endforeach()
  endif()
  file(COPY ${PACKAGE_DIR}/ DESTINATION ${CONTENT_DIR}/${PACKAGE_NAME})
endif()
write_if_changed(${RESOURCES_DIR}/BuildinFileManifest.json "{\"BuildinFiles\": [${entries}\n]}\n")
