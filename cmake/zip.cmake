# The target "zip": what a pilot is given. It holds the DLLs in their folders, and package/ as Package.
set(zip ${VANTOREL_DIST}/../${PROJECT_NAME}-${PROJECT_VERSION}.zip)
set(contents ${PROJECT_BINARY_DIR}/zip)

add_custom_target(
  zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${contents} ${zip}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${VANTOREL_DIST} ${contents}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/package ${contents}/Package
  COMMAND ${CMAKE_COMMAND} -E chdir ${contents} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip Modules Gauges Package
  VERBATIM)
add_dependencies(zip dist)
