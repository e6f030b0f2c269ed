# Every catalogue holds a finished translation of every message: lrelease reports none unfinished
# or untranslated. Run by the test catalogues_complete:
#   cmake -DLRELEASE=<lrelease> -DFOLDER=<translations folder> -DWORK=<scratch folder> -P catalogues_complete.cmake
file(GLOB catalogues "${FOLDER}/radezo-ruda_*.ts")
if(NOT catalogues)
    message(FATAL_ERROR "no catalogue in ${FOLDER}")
endif()
file(MAKE_DIRECTORY "${WORK}")
set(faults "")
foreach(catalogue ${catalogues})
    get_filename_component(name "${catalogue}" NAME_WE)
    execute_process(COMMAND "${LRELEASE}" "${catalogue}" -qm "${WORK}/${name}.qm"
                    OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
    string(REGEX MATCH "Generated ([0-9]+) translation\\(s\\) \\(([0-9]+) finished and ([0-9]+) unfinished\\)" summary
           "${said}")
    if(NOT status EQUAL 0 OR NOT summary)
        string(APPEND faults "${name}: lrelease failed:\n${said}\n")
    elseif(NOT CMAKE_MATCH_3 EQUAL 0 OR said MATCHES "untranslated")
        string(APPEND faults "${name}: ${said}\n")
    else()
        message(STATUS "${name}: ${summary}")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "Catalogues with messages still to translate:\n${faults}")
endif()
