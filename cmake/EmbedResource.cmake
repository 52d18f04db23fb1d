# Embeds a file into the program as a named resource of the framework's
# resource table: embed_resource(<target> <name> <file>).
set(EMBED_RESOURCE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_resource_script.cmake)

function(embed_resource target name file)
  get_filename_component(input ${file} ABSOLUTE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/resource_${name}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DNAME=${name} -P ${EMBED_RESOURCE_SCRIPT}
    DEPENDS ${input} ${EMBED_RESOURCE_SCRIPT}
    COMMENT "Embedding ${name}")
  target_sources(${target} PRIVATE ${output})
  # The command's rule belongs to this folder's targets alone: a target
  # made in another folder (the form's, embedded from the backend's
  # declaration) waits for it through a target of this folder.
  add_custom_target(${target}_${name} DEPENDS ${output})
  add_dependencies(${target} ${target}_${name})
  # For a backend that looks into what the program holds (the web's code
  # page seed).
  set_property(GLOBAL APPEND PROPERTY COUNTER_EMBEDDED_FILES ${input})
endfunction()
