# Unpacks HELP_FILE into WORK_DIR with EXTRACT and reports every fault found in it.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${EXTRACT}" "${HELP_FILE}" "${WORK_DIR}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# Reports a link of `page` that leads to no file, or to no anchor in that file.
function(check_link page link)
    string(REGEX MATCH "^([^#]*)#?(.*)$" _ "${link}")
    set(path "${CMAKE_MATCH_1}")
    set(anchor "${CMAKE_MATCH_2}")
    set(target "${page}")
    if(NOT path STREQUAL "")
        cmake_path(REPLACE_FILENAME target "${path}")
        cmake_path(NORMAL_PATH target)
    endif()

    if(NOT target IN_LIST files)
        message(SEND_ERROR "${page}: dead link ${link}")
    elseif(NOT anchor STREQUAL "")
        file(READ "${WORK_DIR}/${target}" text)
        if(NOT text MATCHES "(name|id)=\"${anchor}\"")
            message(SEND_ERROR "${page}: no anchor for the link ${link}")
        endif()
    endif()
endfunction()

file(GLOB_RECURSE files RELATIVE "${WORK_DIR}" "${WORK_DIR}/*")

# What the add-in's Help buttons and its Help menu open.
set(topics index.html createtask.html remove-duplicates.html)
foreach(kind email contact task note journal calendar)
    foreach(step RANGE 1 4)
        list(APPEND topics wizard-${kind}/step${step}.html)
    endforeach()
endforeach()

foreach(name IN LISTS topics ITEMS contents.hhc)
    if(NOT name IN_LIST files)
        message(SEND_ERROR "${name} is missing from the help file")
    endif()
endforeach()

file(STRINGS "${WORK_DIR}/#SYSTEM" settings)
if(NOT "index.html" IN_LIST settings)
    message(SEND_ERROR "index.html is not the default topic")
endif()

file(READ "${WORK_DIR}/contents.hhc" contents)
set(pages ${files})
list(FILTER pages INCLUDE REGEX "\\.(html|hhc)$")
foreach(page IN LISTS pages)
    file(READ "${WORK_DIR}/${page}" text)

    if(text MATCHES "@[A-Za-z0-9_]+|[A-Z_]+@|\\$\\{[A-Za-z0-9_]*")
        message(SEND_ERROR "${page}: unexpanded placeholder ${CMAKE_MATCH_0}")
    endif()
    # The viewer does not read these files as UTF-8.
    if(text MATCHES "[^\t\r\n -~]")
        message(SEND_ERROR "${page}: a character outside ASCII; write it as an entity")
    endif()
    if(page MATCHES "\\.html$" AND NOT contents MATCHES "value=\"${page}\"")
        message(SEND_ERROR "${page} is not in the table of contents")
    endif()

    string(REGEX MATCHALL "(href|src|\"Local\" value)=\"[^\"]*\"" references "${text}")
    foreach(reference IN LISTS references)
        string(REGEX REPLACE "^[^=]*=\"(.*)\"$" "\\1" link "${reference}")
        if(NOT link MATCHES "^https?:")
            check_link("${page}" "${link}")
        endif()
    endforeach()
endforeach()
