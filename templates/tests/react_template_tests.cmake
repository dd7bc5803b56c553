# The JavaScript tests of a React template (speech, speaker, headline, chat
# bot), registered from its tests/CMakeLists.txt:
#
#   velm_react_template_tests(<template> SUITES <suite>... [PYTHON <suite>...])
#
# Each suite is the file <suite>.test.cjs or <suite>.test.mjs. The suites
# after PYTHON compare the app with the training side's Python; the suite
# "app" runs the published app in headless Chromium. With the host program in
# the build, every suite may use it (VELM_EXECUTABLE).
find_program(NODE_EXECUTABLE node REQUIRED)

function(velm_react_template_tests template)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SUITES;PYTHON")
  foreach(suite IN LISTS arg_SUITES)
    file(GLOB file ${CMAKE_CURRENT_SOURCE_DIR}/${suite}.test.cjs ${CMAKE_CURRENT_SOURCE_DIR}/${suite}.test.mjs)
    if(NOT file)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: no test file ${suite}.test.cjs or ${suite}.test.mjs")
    endif()
    set(name ${template}_js_${suite})
    add_test(NAME ${name} COMMAND ${NODE_EXECUTABLE} --test ${file} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    # A generator expression, since the host is added after the templates.
    set(environment "VELM_EXECUTABLE=$<$<TARGET_EXISTS:velm>:$<TARGET_FILE:velm>>")
    if(suite IN_LIST arg_PYTHON)
      list(APPEND environment "VELM_PYTHON=${Python3_EXECUTABLE}" TF_USE_LEGACY_KERAS=1 TF_CPP_MIN_LOG_LEVEL=2)
      set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    endif()
    set_property(TEST ${name} PROPERTY ENVIRONMENT ${environment})
    if(suite STREQUAL "app")
      # Chromium alone stays within the two cores.
      set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE TIMEOUT 900 LABELS browser)
    endif()
  endforeach()
endfunction()
