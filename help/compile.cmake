# Compiles STAGE/help.hhp with CHMCMD and, only if that went well, copies the result to OUTPUT.

file(REMOVE "${STAGE}/help.chm" "${OUTPUT}")
execute_process(COMMAND "${CHMCMD}" --no-html-scan help.hhp
    WORKING_DIRECTORY "${STAGE}"
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)

# A warning fails the build too: the log is shown only on failure, so nobody would see it.
if(NOT result EQUAL 0 OR log MATCHES "Error:|Warning:" OR NOT EXISTS "${STAGE}/help.chm")
    message(FATAL_ERROR "chmcmd failed (exit status ${result}):\n${log}")
endif()

cmake_path(GET OUTPUT PARENT_PATH folder)
file(MAKE_DIRECTORY "${folder}")
file(COPY_FILE "${STAGE}/help.chm" "${OUTPUT}")
