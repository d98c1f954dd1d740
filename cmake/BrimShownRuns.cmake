# The scripted runs of the game that show its screens to the layout check, each in one language: the list
# of them is written to ${CMAKE_BINARY_DIR}/shown_runs.txt (one run a line: name, language, the script's
# path from the source folder, tab-separated), where the test of every screen's runs reads it.

# The device's language of a run's first start, by the game's language names.
function(brim_locale_of language out)
  if(language STREQUAL "en")
    set(${out} "en_US.UTF-8" PARENT_SCOPE)
  elseif(language STREQUAL "ja")
    set(${out} "ja_JP.UTF-8" PARENT_SCOPE)
  elseif(language STREQUAL "zh-TW")
    set(${out} "zh_TW.UTF-8" PARENT_SCOPE)
  elseif(language STREQUAL "zh-CN")
    set(${out} "zh_CN.UTF-8" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "brim_shown_run: no language ${language} (en, ja, zh-TW or zh-CN)")
  endif()
endfunction()

# brim_record_shown_run(name language script): the run named so (a test of its own or a case of one)
# plays the script in that language; listed only.
function(brim_record_shown_run name language script)
  brim_locale_of(${language} locale)
  file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${script})
  set_property(GLOBAL APPEND PROPERTY BRIM_SHOWN_RUNS "${name}\t${language}\t${path}")
endfunction()

# brim_shown_run(name language script): the test `name` of this folder, a run of the game playing the
# script, starts with the device in that language; listed.
function(brim_shown_run name language script)
  brim_locale_of(${language} locale)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "LC_ALL=${locale};LANG=${locale}")
  brim_record_shown_run(${name} ${language} ${script})
endfunction()

function(brim_write_shown_runs)
  get_property(runs GLOBAL PROPERTY BRIM_SHOWN_RUNS)
  list(JOIN runs "\n" text)
  file(WRITE ${CMAKE_BINARY_DIR}/shown_runs.txt "${text}\n")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL brim_write_shown_runs)
