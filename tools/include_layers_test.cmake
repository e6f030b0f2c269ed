# Proves that no layer can include a layer above it, nor the test helpers, nor a tool.
#
#   cmake -DCOMPILER=c++ -DROOTS=<build>/include-layers.cmake -DSOURCE=<source> -DWORK=<folder>
#         -P include_layers_test.cmake
#
# ROOTS gives each layer's include directories as its library compiles with them. For every layer
# and every folder a one-line file includes one header of the folder and is preprocessed with the
# layer's directories: a folder of the layer or below must be found, any other must not. The file
# lies in a folder of its own, so that no include is found beside it. Includes that climb out of
# their folder ("../app/MainMenu.h") would slip past the include roots, so none may exist.
include(${ROOTS})

set(headers
    core/Seam.h
    kit/Forms.h
    notices/Notice.h
    timedtest/TimedTestIntro.h
    review/PracticeWindow.h
    teacher/reading/ResultsReader.h
    teacher/overview/OverviewWindow.h
    app/MainMenu.h
    testsupport/FormsTesting.h
    tools/WordContrast.h)

# What each layer may see: itself and the layers below it. (A layer in a folder of two levels is
# named with "_": teacher/reading is teacher_reading.)
set(sees_core core)
set(sees_kit core kit)
set(sees_notices core kit notices)
set(sees_timedtest core kit notices timedtest)
set(sees_review core kit notices review)
set(sees_teacher_reading core teacher/reading)
set(sees_teacher_overview core kit teacher/reading teacher/overview)
set(sees_app core kit notices timedtest review teacher/reading teacher/overview app)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(faults "")
foreach(layer core kit notices timedtest review teacher_reading teacher_overview app)
    if(NOT roots_${layer})
        message(FATAL_ERROR "no include directories known for the layer ${layer}")
    endif()
    set(flags "")
    foreach(root ${roots_${layer}})
        list(APPEND flags "-I${root}")
    endforeach()
    foreach(header ${headers})
        get_filename_component(folder ${header} DIRECTORY)
        string(REPLACE "/" "_" probe_name ${folder})
        set(probe ${WORK}/${layer}-sees-${probe_name}.cpp)
        file(WRITE ${probe} "#include \"${header}\"\n")
        execute_process(COMMAND ${COMPILER} -std=c++20 -fPIC -E -o /dev/null ${flags} ${probe}
            WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
        list(FIND sees_${layer} ${folder} allowed)
        if(allowed GREATER -1 AND NOT status EQUAL 0)
            string(APPEND faults "${layer} cannot include its own or a lower layer's ${header}:\n${errors}\n")
        elseif(allowed EQUAL -1 AND status EQUAL 0)
            string(APPEND faults "${layer} can include ${header}, which is above it or outside the program\n")
        elseif(allowed EQUAL -1 AND NOT errors MATCHES "${header}")
            string(APPEND faults "${layer} fails on ${header} for another reason than not finding it:\n${errors}\n")
        endif()
    endforeach()
endforeach()

foreach(folder core kit notices timedtest review teacher app testsupport tools bench)
    file(GLOB_RECURSE sources ${SOURCE}/${folder}/*.cpp ${SOURCE}/${folder}/*.h)
    foreach(source ${sources})
        file(STRINGS ${source} climbing REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
        if(climbing)
            string(APPEND faults "${source} includes out of its folder: ${climbing}\n")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "${faults}")
endif()
message(STATUS "every layer sees itself and the layers below it, and nothing else")
