# Compiler cache and linker: used when present, never required.

find_program(BRIM_CCACHE ccache)
if(BRIM_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_C_COMPILER_LAUNCHER ${BRIM_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${BRIM_CCACHE})
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld BRIM_HAVE_LLD)
  if(BRIM_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
