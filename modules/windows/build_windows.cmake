# cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DARCHIVES=... -P build_windows.cmake
#
# Brings the Windows cross-build up to date with the sources and with the
# template archives of the Linux build that runs the Windows checks, so that
# they never judge DLLs left over from older sources: configures it with the
# windows preset on first use, then builds what changed.
foreach(variable SOURCE_DIR BINARY_DIR ARCHIVES)
  if(NOT ${variable})
    message(FATAL_ERROR "build_windows.cmake: ${variable} is not set")
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} --preset windows -DVELM_TEMPLATE_ARCHIVES=${ARCHIVES}
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_QUIET
  RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configuring the Windows build in ${BINARY_DIR} failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} -j 2 RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "building the Windows DLLs in ${BINARY_DIR} failed")
endif()
