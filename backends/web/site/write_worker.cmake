cmake_minimum_required(VERSION 3.25)
# Writes the service worker for the site folder SITE from TEMPLATE: the
# files it keeps (FILES, separated by "|") and a version that changes
# whenever one of them does, so that browsers replace what they hold.
string(REPLACE "|" ";" files "${FILES}")
set(hashes "")
set(listed "")
foreach(file IN LISTS files)
  if(NOT EXISTS ${SITE}/${file})
    message(FATAL_ERROR "The site has no ${file}")
  endif()
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND listed "  '${file}',\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
# The folder itself is the page a visitor asks for first.
if("index.html" IN_LIST files)
  set(listed "  './',\n${listed}")
endif()
set(SITE_FILES "${listed}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
# Newer than what it was made from, even when its text is the same, so that
# the build counts it done.
file(TOUCH_NOCREATE ${SITE}/sw.js)
