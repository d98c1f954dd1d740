# Fails when a seed of the fuzz corpus is larger than MAX bytes: libFuzzer mutates every seed at its own
# length, so one large seed slows every run of its target (such inputs go to fuzz/regressions).
file(GLOB_RECURSE seeds "${CORPUS}/*")
set(large "")
foreach(seed IN LISTS seeds)
  file(SIZE "${seed}" size)
  if(size GREATER MAX)
    list(APPEND large "${seed} (${size} bytes)")
  endif()
endforeach()
if(large)
  list(JOIN large "\n  " text)
  message(FATAL_ERROR "fuzz seeds larger than ${MAX} bytes:\n  ${text}")
endif()
