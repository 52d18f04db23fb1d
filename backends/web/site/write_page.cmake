cmake_minimum_required(VERSION 3.25)
# Writes the site folder SITE's page (from PAGE) and web app manifest (from
# MANIFEST) with what they say of the form, each part printed by the
# form's own code: RUN, separated by "|", is the command that runs
# page_fragments.cpp.
string(REPLACE "|" ";" run "${RUN}")
foreach(part face-colour faces-style faces-text)
  execute_process(COMMAND ${run} ${part} OUTPUT_VARIABLE text ERROR_VARIABLE error RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The page's ${part} could not be made (${status}): ${error}")
  endif()
  # Its line's end is the template's.
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(TOUPPER ${part} name)
  string(REPLACE "-" "_" name ${name})
  set(${name} "${text}")
endforeach()
configure_file(${PAGE} ${SITE}/index.html @ONLY)
configure_file(${MANIFEST} ${SITE}/manifest.webmanifest @ONLY)
# Newer than what they were made from, even when their text is the same,
# so that the build counts them done.
file(TOUCH_NOCREATE ${SITE}/index.html)
file(TOUCH_NOCREATE ${SITE}/manifest.webmanifest)
