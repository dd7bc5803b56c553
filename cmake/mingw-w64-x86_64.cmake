# Cross-build of the Windows deliverables (64-bit DLLs) with Debian's MinGW-w64.
#
# The -posix compilers: the default ones use the win32 thread model, where
# std::mutex does not compile. The C++ runtime, libgcc and winpthreads are
# linked statically, so that a DLL needs only Windows' own libraries (and a
# module, velmkit.dll) at run time. No time stamp in the PE header and a fixed
# image base make a rebuild of unchanged sources byte-identical.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELM_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELM_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELM_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VELM_MINGW_PREFIX}-windres)
set(CMAKE_ASM_COMPILER ${VELM_MINGW_PREFIX}-gcc-posix)

set(CMAKE_FIND_ROOT_PATH /usr/${VELM_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(velm_windows_link "-static -Wl,--no-insert-timestamp")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${velm_windows_link}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${velm_windows_link} -Wl,--subsystem,windows -Wl,--image-base=0x6c0000000")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${velm_windows_link} -Wl,--subsystem,windows -Wl,--image-base=0x6d0000000")
# Resources are compiled for US English unless an .rc file says otherwise.
set(CMAKE_RC_FLAGS_INIT "-l 0x409")
