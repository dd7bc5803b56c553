# velmkit on Windows: the platform files, pugixml built from its sources
# (Debian has no MinGW build of it), and velmkit_embed_resources writing a
# resource script for windres instead of ELF sections.

add_library(pugixml STATIC ${CMAKE_CURRENT_LIST_DIR}/../third_party/pugixml/src/pugixml.cpp)
target_include_directories(pugixml SYSTEM PUBLIC ${CMAKE_CURRENT_LIST_DIR}/../third_party/pugixml/src)
# The library's own code, compiled as it ships: our warning set is not its.
target_compile_options(pugixml PRIVATE -w)
add_library(pugixml::pugixml ALIAS pugixml)

target_sources(velmkit PRIVATE
  src/files_windows.cpp
  src/open_address_windows.cpp
  src/resources_windows.cpp
  src/trash_windows.cpp)
target_link_libraries(velmkit PRIVATE shell32)
# velmkit.dll, as the modules import it, offers exactly the declarations
# marked VELMKIT_API.
set_target_properties(velmkit PROPERTIES PREFIX "")
target_compile_definitions(velmkit PRIVATE VELMKIT_BUILDING_DLL)
target_link_options(velmkit PRIVATE -Wl,--exclude-all-symbols)

# velmkit_embed_resources(<target> ...): the arguments of the Linux version
# (cmake/VelmkitResources.cmake), turned into <target>_resources.rc: the
# string table in the neutral language, PWA_APP as RCDATA, MAINICON made from
# the BMP images, and the version block, all else US English.
# A quoted resource-script string: quotes doubled, backslashes escaped.
function(_velmkit_rc_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\"\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/VelmkitResourceShared.cmake)

function(velmkit_embed_resources target)
  _velmkit_resource_arguments()

  set(rc "// Resources of ${target}, made by velmkit_embed_resources.\n#pragma code_page(65001)\n")
  set(payloads "")

  if(ARG_STRING_IDS)
    string(APPEND rc "\nLANGUAGE 0, 0\nSTRINGTABLE\nBEGIN\n")
    foreach(id text IN ZIP_LISTS ARG_STRING_IDS ARG_STRING_TEXTS)
      _velmkit_rc_string(quoted "${text}")
      string(APPEND rc "  ${id}, ${quoted}\n")
    endforeach()
    string(APPEND rc "END\n")
  endif()

  # LANG_ENGLISH, SUBLANG_ENGLISH_US: 1033.
  string(APPEND rc "\nLANGUAGE 9, 1\n")
  if(ARG_PWA_APP)
    _velmkit_rc_string(quoted "${ARG_PWA_APP}")
    string(APPEND rc "PWA_APP RCDATA ${quoted}\n")
    list(APPEND payloads "${ARG_PWA_APP}")
  endif()

  if(ARG_ICONS)
    set(bmp_to_ico "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/bmp_to_ico.py")
    set(ico "${CMAKE_CURRENT_BINARY_DIR}/${target}_mainicon.ico")
    add_custom_command(OUTPUT "${ico}"
      COMMAND ${Python3_EXECUTABLE} "${bmp_to_ico}" "${ico}" ${ARG_ICONS}
      DEPENDS "${bmp_to_ico}" ${ARG_ICONS}
      COMMENT "Icon of ${target}"
      VERBATIM)
    target_sources(${target} PRIVATE "${ico}")
    _velmkit_rc_string(quoted "${ico}")
    string(APPEND rc "MAINICON ICON ${quoted}\n")
    list(APPEND payloads "${ico}")
  endif()

  if(ARG_VERSION)
    string(REPLACE "." "," file_version "${ARG_VERSION}")
    string(REPLACE "." "," product_version "${ARG_PRODUCT_VERSION}")
    string(APPEND rc "1 VERSIONINFO\nFILEVERSION ${file_version}\nPRODUCTVERSION ${product_version}\n"
      "FILEFLAGSMASK 0x3f\nFILEFLAGS ${ARG_FILE_FLAGS}\nFILEOS ${ARG_FILE_OS}\nFILETYPE ${ARG_FILE_TYPE}\n"
      "FILESUBTYPE ${ARG_FILE_SUBTYPE}\nBEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n")
    foreach(table IN LISTS ARG_STRING_TABLES)
      string(APPEND rc "    BLOCK \"${table}\"\n    BEGIN\n")
      foreach(key value IN ZIP_LISTS ARG_VERSION_KEYS ARG_VERSION_VALUES)
        _velmkit_rc_string(quoted_key "${key}")
        _velmkit_rc_string(quoted_value "${value}")
        string(APPEND rc "      VALUE ${quoted_key}, ${quoted_value}\n")
      endforeach()
      string(APPEND rc "    END\n")
    endforeach()
    string(APPEND rc "  END\n")
    if(ARG_TRANSLATIONS)
      list(JOIN ARG_TRANSLATIONS ", " translations)
      string(APPEND rc "  BLOCK \"VarFileInfo\"\n  BEGIN\n    VALUE \"Translation\", ${translations}\n  END\n")
    endif()
    string(APPEND rc "END\n")
  endif()

  _velmkit_add_generated_resources(${target} "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc" "${rc}" "${payloads}"
    ${ARG_DEPENDS})
endfunction()
