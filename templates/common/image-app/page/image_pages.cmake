# The page and service worker of an image app's template (one with a
# web-app.json): written by write_page.mjs from the one page of the image
# apps, the app's data and the files its descriptor publishes, before the
# template is packed; git ignores them like the staged copies.

set(VELM_IMAGE_PAGE_DIR ${CMAKE_CURRENT_LIST_DIR})

# outputs_var: the written files relative to the template (none without a
# web-app.json); files_var: the same as absolute paths, for the staging target.
function(velm_image_page template outputs_var files_var)
  set(template_dir ${CMAKE_CURRENT_SOURCE_DIR}/${template})
  set(outputs)
  set(files)
  if(EXISTS ${template_dir}/web-app.json)
    set(outputs index.html sw.js)
    set(files ${template_dir}/index.html ${template_dir}/sw.js)
    add_custom_command(
      OUTPUT ${files}
      COMMAND ${NODE_EXECUTABLE} ${VELM_IMAGE_PAGE_DIR}/write_page.mjs ${template_dir}
      DEPENDS ${template_dir}/web-app.json ${template_dir}/pwa.pwa
              ${VELM_IMAGE_PAGE_DIR}/write_page.mjs ${VELM_IMAGE_PAGE_DIR}/index.template.html
      COMMENT "Writing the page and service worker of ${template}"
      VERBATIM)
  endif()
  set(${outputs_var} ${outputs} PARENT_SCOPE)
  set(${files_var} ${files} PARENT_SCOPE)
endfunction()
