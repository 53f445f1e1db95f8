# The two kinds of target that the product is made of.

# add_floor(NAME FOLDER [BELOW...]): a library of every source under FOLDER, standing on the floors BELOW.
function(add_floor name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VANTOREL_FLOORS ${name})
endfunction()

# add_deliverable(NAME FOLDER DESTINATION [FLOORS...]): a DLL of FOLDER/entry and FOLDER/resources, left in
# the simulator's folder DESTINATION under VANTOREL_DIST.
function(add_deliverable name folder destination)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/entry/*.cpp ${folder}/entry/*.def ${folder}/resources/*.rc)
  add_library(${name} MODULE ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  # See platform/library_entry.cpp.
  target_link_options(${name} PRIVATE LINKER:--entry=_LibraryEntry@12 LINKER:--wrap=_imp__TlsAlloc@0)
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${VANTOREL_DIST}/${destination})
  add_dependencies(dist ${name})

  set(VANTOREL_DELIVERABLE ${name})
  configure_file(cmake/version.rc.in generated/${name}_version.rc)
  target_sources(${name} PRIVATE ${PROJECT_BINARY_DIR}/generated/${name}_version.rc)
endfunction()
