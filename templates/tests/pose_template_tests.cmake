# The JavaScript tests of a pose template (hand or body), registered from its
# tests/CMakeLists.txt: its descriptor, and its web app in headless Chromium.
# The tests of what the two share (features, generator) lie in tests/js.
find_program(NODE_EXECUTABLE node REQUIRED)

function(velm_pose_template_tests template)
  foreach(suite descriptor app)
    add_test(NAME ${template}_js_${suite}
      COMMAND ${NODE_EXECUTABLE} --test ${CMAKE_CURRENT_SOURCE_DIR}/${suite}.test.js
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  endforeach()
  # Chromium alone stays within the two cores; with the host program in the
  # build the app is tested as the host publishes and serves it.
  set_tests_properties(${template}_js_app PROPERTIES RUN_SERIAL TRUE TIMEOUT 900 LABELS browser
    ENVIRONMENT "VELM_EXECUTABLE=$<$<TARGET_EXISTS:velm>:$<TARGET_FILE:velm>>")
endfunction()
