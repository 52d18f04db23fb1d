# keep_modules_loaded(<target>): in a sanitizer build, the program's own
# dlclose replaces the C library's, so that the leak check at exit still
# sees every module it reports on (tests/sanitizer/keep_modules_loaded.cpp).
function(keep_modules_loaded target)
  if(COUNTER_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sanitizer/keep_modules_loaded.cpp)
    # Exported, so that the libraries' calls bind to it ahead of libc's.
    target_link_options(${target} PRIVATE -Wl,--export-dynamic-symbol=dlclose)
  endif()
endfunction()
