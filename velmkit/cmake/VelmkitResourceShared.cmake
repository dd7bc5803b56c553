# What both embeddings of velmkit_embed_resources share (VelmkitResources.cmake
# on Linux, VelmkitWindows.cmake on Windows): reading the arguments, and adding
# the generated source to the target with its dependencies.
#
# _velmkit_resource_arguments(), called first in velmkit_embed_resources(<target>
# ...), reads the function's arguments after the target (empty values kept)
# and sets in its scope
# ARG_<keyword> for every keyword (the version fields defaulted: product
# version = file version, flags, operating system, type and subtype 0) and
# the pairs unzipped into parallel lists, for foreach(... IN ZIP_LISTS ...):
# ARG_STRING_IDS and ARG_STRING_TEXTS (the component name as string 65520
# first), ARG_VERSION_KEYS and ARG_VERSION_VALUES, ARG_TRANSLATION_LANGUAGES
# and ARG_TRANSLATION_CODEPAGES.
# first;second;first;second... into a list of the firsts and one of the seconds.
function(_velmkit_unzip pairs firsts_var seconds_var)
  set(firsts "")
  set(seconds "")
  set(is_first TRUE)
  foreach(item IN LISTS pairs)
    if(is_first)
      list(APPEND firsts "${item}")
      set(is_first FALSE)
    else()
      list(APPEND seconds "${item}")
      set(is_first TRUE)
    endif()
  endforeach()
  set(${firsts_var} "${firsts}" PARENT_SCOPE)
  set(${seconds_var} "${seconds}" PARENT_SCOPE)
endfunction()

macro(_velmkit_resource_arguments)
  cmake_parse_arguments(PARSE_ARGV 1 ARG ""
    "COMPONENT_NAME;PWA_APP;VERSION;PRODUCT_VERSION;FILE_FLAGS;FILE_OS;FILE_TYPE;FILE_SUBTYPE"
    "STRINGS;ICONS;TRANSLATIONS;STRING_TABLES;VERSION_STRINGS;DEPENDS")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "velmkit_embed_resources: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(DEFINED ARG_COMPONENT_NAME)
    list(PREPEND ARG_STRINGS 65520 "${ARG_COMPONENT_NAME}")
  endif()
  _velmkit_unzip("${ARG_STRINGS}" ARG_STRING_IDS ARG_STRING_TEXTS)
  _velmkit_unzip("${ARG_VERSION_STRINGS}" ARG_VERSION_KEYS ARG_VERSION_VALUES)
  _velmkit_unzip("${ARG_TRANSLATIONS}" ARG_TRANSLATION_LANGUAGES ARG_TRANSLATION_CODEPAGES)
  if(NOT ARG_PRODUCT_VERSION)
    set(ARG_PRODUCT_VERSION "${ARG_VERSION}")
  endif()
  foreach(field FILE_FLAGS FILE_OS FILE_TYPE FILE_SUBTYPE)
    if(NOT DEFINED ARG_${field})
      set(ARG_${field} 0)
    endif()
  endforeach()
endmacro()

# Writes <content> to <file> at generation time and compiles it into <target>,
# rebuilt when a payload it embeds (<payloads>, a list) or a dependency changes:
# a target in <dependencies> is built first, a file is watched.
function(_velmkit_add_generated_resources target file content payloads)
  file(GENERATE OUTPUT "${file}" CONTENT "${content}")
  target_sources(${target} PRIVATE "${file}")
  set(depends ${payloads})
  foreach(dependency IN LISTS ARGN)
    if(TARGET ${dependency})
      add_dependencies(${target} ${dependency})
    else()
      list(APPEND depends "${dependency}")
    endif()
  endforeach()
  set_source_files_properties("${file}" PROPERTIES OBJECT_DEPENDS "${depends}")
endfunction()
