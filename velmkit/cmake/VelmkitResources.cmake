# velmkit_embed_resources(<target>
#   COMPONENT_NAME <text>                      string 65520 of the string table
#   [STRINGS <id> <text> ...]                  further strings
#   [PWA_APP <zip file>]                       the template archive, embedded whole
#   [ICONS <bmp file> ...]                     MAINICON images, in order
#   [VERSION <a.b.c.d>] [PRODUCT_VERSION <a.b.c.d>]
#   [FILE_FLAGS <n>] [FILE_OS <n>] [FILE_TYPE <n>] [FILE_SUBTYPE <n>]
#   [TRANSLATIONS <language> <codepage> ...]
#   [STRING_TABLES <key> ...]                  e.g. 040904E4 041904E4
#   [VERSION_STRINGS <key> <value> ...]        the same entries in every table
#   [DEPENDS <target or file> ...])
#
# Writes an assembler file that puts the resources into the named ELF
# sections that velmkit's ReadModuleResources reads (layouts in
# velmkit/resources.h), and adds it to <target>. Files are embedded with
# .incbin, so a payload made at build time is picked up when it changes.

function(_velmkit_asm_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A length-prefixed string: u32 byte length, then the bytes.
function(_velmkit_asm_counted out label text)
  _velmkit_asm_string(escaped "${text}")
  set(${out} "  .long .L${label}_end - .L${label}_begin\n.L${label}_begin:\n  .ascii \"${escaped}\"\n.L${label}_end:\n" PARENT_SCOPE)
endfunction()

function(_velmkit_asm_version_parts out version)
  string(REPLACE "." ";" parts "${version}")
  list(LENGTH parts count)
  if(NOT count EQUAL 4)
    message(FATAL_ERROR "velmkit_embed_resources: version '${version}' needs four parts")
  endif()
  list(JOIN parts ", " joined)
  set(${out} "  .short ${joined}\n" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/VelmkitResourceShared.cmake)

function(velmkit_embed_resources target)
  _velmkit_resource_arguments()

  set(asm "# Resources of ${target}, made by velmkit_embed_resources.\n")
  set(label 0)
  set(payloads "")

  # String table.
  if(ARG_STRING_IDS)
    string(APPEND asm "  .section .velm_strings,\"a\",@progbits\n")
    foreach(id text IN ZIP_LISTS ARG_STRING_IDS ARG_STRING_TEXTS)
      math(EXPR label "${label} + 1")
      _velmkit_asm_counted(record "velm${label}" "${text}")
      string(APPEND asm "  .long ${id}\n${record}")
    endforeach()
  endif()

  if(ARG_PWA_APP)
    string(APPEND asm "  .section .velm_pwa_app,\"a\",@progbits\n  .incbin \"${ARG_PWA_APP}\"\n")
    list(APPEND payloads "${ARG_PWA_APP}")
  endif()

  if(ARG_ICONS)
    list(LENGTH ARG_ICONS count)
    string(APPEND asm "  .section .velm_icons,\"a\",@progbits\n  .long ${count}\n")
    foreach(icon IN LISTS ARG_ICONS)
      math(EXPR label "${label} + 1")
      string(APPEND asm "  .long .Lvelm${label}_end - .Lvelm${label}_begin\n.Lvelm${label}_begin:\n  .incbin \"${icon}\"\n.Lvelm${label}_end:\n")
      list(APPEND payloads "${icon}")
    endforeach()
  endif()

  if(ARG_VERSION)
    _velmkit_asm_version_parts(file_version "${ARG_VERSION}")
    _velmkit_asm_version_parts(product_version "${ARG_PRODUCT_VERSION}")
    string(APPEND asm "  .section .velm_version,\"a\",@progbits\n  .ascii \"VVB1\"\n${file_version}${product_version}")
    string(APPEND asm "  .long ${ARG_FILE_FLAGS}, ${ARG_FILE_OS}, ${ARG_FILE_TYPE}, ${ARG_FILE_SUBTYPE}\n")
    list(LENGTH ARG_TRANSLATION_LANGUAGES pairs)
    string(APPEND asm "  .long ${pairs}\n")
    foreach(language codepage IN ZIP_LISTS ARG_TRANSLATION_LANGUAGES ARG_TRANSLATION_CODEPAGES)
      string(APPEND asm "  .short ${language}, ${codepage}\n")
    endforeach()
    list(LENGTH ARG_STRING_TABLES tables)
    list(LENGTH ARG_VERSION_KEYS entries)
    string(APPEND asm "  .long ${tables}\n")
    foreach(table IN LISTS ARG_STRING_TABLES)
      math(EXPR label "${label} + 1")
      _velmkit_asm_counted(record "velm${label}" "${table}")
      string(APPEND asm "${record}  .long ${entries}\n")
      foreach(key value IN ZIP_LISTS ARG_VERSION_KEYS ARG_VERSION_VALUES)
        math(EXPR label "${label} + 1")
        _velmkit_asm_counted(key_record "velm${label}" "${key}")
        math(EXPR label "${label} + 1")
        _velmkit_asm_counted(value_record "velm${label}" "${value}")
        string(APPEND asm "${key_record}${value_record}")
      endforeach()
    endforeach()
  endif()

  string(APPEND asm "  .section .note.GNU-stack,\"\",@progbits\n")
  set(asm_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_velm_resources.S")
  _velmkit_add_generated_resources(${target} "${asm_file}" "${asm}" "${payloads}" ${ARG_DEPENDS})
  set_source_files_properties("${asm_file}" PROPERTIES LANGUAGE ASM)
endfunction()
