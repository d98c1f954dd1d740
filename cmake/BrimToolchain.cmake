# Compiler cache and linker: used when present, never required.

find_program(BRIM_CCACHE ccache)
if(BRIM_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # Paths hashed relative to the checkout, so a fresh clone in another folder hits the same cache; the
  # precompiled headers are cached too (their defines and time macros are the build's own).
  set(BRIM_CCACHE_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
                           CCACHE_SLOPPINESS=pch_defines,time_macros ${BRIM_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${BRIM_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${BRIM_CCACHE_LAUNCHER})
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld BRIM_HAVE_LLD)
  if(BRIM_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
