# Lints the QML files of one module, as the CTest test qmllint.<URI> does:
#   cmake -DQMLLINT=<qmllint> -DSOURCE_DIR=<dir> -DIMPORTS=<paths> -DRESOURCES=<qrc files>
#         -DFILES=<qml files> -P RunQmllint.cmake
# Every finding fails the test: qmllint's warnings, and the unused imports it only reports as
# information by default.
foreach(variable QMLLINT SOURCE_DIR IMPORTS RESOURCES FILES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "RunQmllint.cmake needs -D${variable}=...")
  endif()
endforeach()

set(arguments --bare --unused-imports warning)
foreach(path IN LISTS IMPORTS)
  list(APPEND arguments -I ${path})
endforeach()
foreach(resource IN LISTS RESOURCES)
  list(APPEND arguments --resource ${resource})
endforeach()

execute_process(
    COMMAND ${QMLLINT} ${arguments} ${FILES}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
# Qt's own notes about the run-time folder are not findings.
string(REGEX REPLACE "QStandardPaths: [^\n]*\n" "" output "${output}")
if(NOT output STREQUAL "")
  message("${output}")
endif()
list(LENGTH FILES count)
if(NOT result EQUAL 0 OR output MATCHES "(Warning|Error): ")
  message(FATAL_ERROR "qmllint found problems in the ${count} files above (exit code ${result})")
endif()
message("qmllint: ${count} files, no findings")
