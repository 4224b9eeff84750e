# Components of the windows and data modules, made from their stored forms.
#
# tallyvo_form_members(<target> NAMESPACE <ns> FOLDER <folder> [SHARED <Class>=<FormA>+<FormB> ...])
# For every stored form <folder>/<Class>.dfm, tools/formmembers writes
# generated/forms/<Class>.h: the struct <Class>Components with a member for
# each component the form creates and PublishComponents, which registers them
# as the class's published fields. A SHARED class (a base two windows derive
# from) gets the components both forms create, and each of those windows the
# rest. <target> is built after every header is made.
function(tallyvo_form_members target)
  cmake_parse_arguments(A "" "NAMESPACE;FOLDER" "SHARED" ${ARGN})
  file(GLOB forms CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${A_FOLDER}/*.dfm)
  set(outdir ${CMAKE_BINARY_DIR}/generated/forms)
  file(MAKE_DIRECTORY ${outdir})
  set(tool $<TARGET_FILE:tallyvo_formmembers>)
  set(outputs)

  # The shared classes first; each of their forms leaves their components out.
  foreach(group ${A_SHARED})
    string(REPLACE "=" ";" parts "${group}")
    list(GET parts 0 cls)
    list(GET parts 1 members)
    string(REPLACE "+" ";" members "${members}")
    set(files)
    foreach(m ${members})
      list(APPEND files ${CMAKE_SOURCE_DIR}/${A_FOLDER}/${m}.dfm)
    endforeach()
    foreach(m ${members})
      set(except_${m} ${files})
    endforeach()
    add_custom_command(OUTPUT ${outdir}/${cls}.h
      COMMAND ${tool} --class ${cls} --namespace ${A_NAMESPACE} --out ${outdir}/${cls}.h ${files}
      DEPENDS tallyvo_formmembers ${files}
      COMMENT "Components of ${cls}" VERBATIM)
    list(APPEND outputs ${outdir}/${cls}.h)
  endforeach()

  foreach(form ${forms})
    get_filename_component(cls ${form} NAME_WE)
    set(except)
    if(DEFINED except_${cls})
      set(except --except ${except_${cls}})
    endif()
    add_custom_command(OUTPUT ${outdir}/${cls}.h
      COMMAND ${tool} --class ${cls} --namespace ${A_NAMESPACE} --out ${outdir}/${cls}.h ${form} ${except}
      DEPENDS tallyvo_formmembers ${form} ${except_${cls}}
      COMMENT "Components of ${cls}" VERBATIM)
    list(APPEND outputs ${outdir}/${cls}.h)
  endforeach()

  add_custom_target(${target}_forms DEPENDS ${outputs})
  add_dependencies(${target} ${target}_forms)
endfunction()
