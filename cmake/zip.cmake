# The target "zip": what a pilot is given. It holds the DLLs in their folders, package/ as Package, and as Guide
# the pilot's guide and the file formats that it links to, as pages with their pictures. Then it checks the zip.
find_program(CMARK_GFM cmark-gfm REQUIRED)

set(zip ${VANTOREL_DIST}/../${PROJECT_NAME}-${PROJECT_VERSION}.zip)
set(contents ${PROJECT_BINARY_DIR}/zip)
set(pages guide file-formats)

list(JOIN pages , page_names)
set(make_pages "")
foreach(page IN LISTS pages)
  list(APPEND make_pages COMMAND ${CMAKE_COMMAND} -DCMARK=${CMARK_GFM} -DSOURCE=${PROJECT_SOURCE_DIR}/docs/${page}.md
       -DOUTPUT=${contents}/Guide/${page}.html "-DTITLE=${PROJECT_NAME} ${PROJECT_VERSION}" -DPAGES=${page_names}
       -DPACKAGE=../Package -P ${PROJECT_SOURCE_DIR}/cmake/guide_page.cmake)
endforeach()

add_custom_target(
  zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${contents} ${zip}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${VANTOREL_DIST} ${contents}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/package ${contents}/Package
  ${make_pages}
  COMMAND ${CMAKE_COMMAND} -E chdir ${contents} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip Modules Gauges Package
          Guide
  COMMAND ${CMAKE_COMMAND} -DZIP=${zip} -DFOLDER=${PROJECT_BINARY_DIR}/zip-check -P
          ${PROJECT_SOURCE_DIR}/cmake/zip_check.cmake
  VERBATIM)
add_dependencies(zip dist)
